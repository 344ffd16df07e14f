; Quorvex's Windows installer: a per-user install that needs no administrator
; rights, with its pages in Simplified Chinese.
;
; makensis defines (absolute paths; makensis reads a relative one from this folder):
;   QUORVEX_EXE      the built quorvex.exe
;   WEBVIEW2_LOADER  the x64 WebView2Loader.dll of the NuGet package
;                    Microsoft.Web.WebView2 that quorvex.exe was built against
;   OUTFILE          the installer to write, Quorvex-Setup-0.1.0.exe
;   ICON             optional: the build's icons/quorvex.ico for the installer and
;                    the uninstaller (NSIS's own icons without it)
;
; makensis -DQUORVEX_EXE=... -DWEBVIEW2_LOADER=... -DOUTFILE=... [-DICON=...] quorvex.nsi

Unicode true
; A 64-bit installer for a 64-bit program: a Windows that cannot run quorvex.exe
; does not start its installer either, and a 64-bit-only Wine runs it.
Target amd64-unicode

!ifndef QUORVEX_EXE
  !error "QUORVEX_EXE must name the quorvex.exe to install (-DQUORVEX_EXE=path)"
!endif
!ifndef WEBVIEW2_LOADER
  !error "WEBVIEW2_LOADER must name the x64 WebView2Loader.dll to install (-DWEBVIEW2_LOADER=path)"
!endif
!ifndef OUTFILE
  !error "OUTFILE must name the installer to write (-DOUTFILE=path)"
!endif

!define PRODUCT "Quorvex"
!define VERSION "0.1.0"
!define PUBLISHER "brellik"
!define DESCRIPTION "床旁临床评分、剂量计算与速查工具"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where the Evergreen WebView2 runtime records its version ("pv"), machine-wide or per user.
!define WEBVIEW2_CLIENT_KEY "SOFTWARE\Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}"
; Microsoft's page for the Evergreen bootstrapper.
!define WEBVIEW2_DOWNLOAD "https://go.microsoft.com/fwlink/p/?LinkId=2124703"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; A reinstall goes where the last install went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"

!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ABORTWARNING
!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "© ${PUBLISHER}"

Var WebView2Version

Section "-${PRODUCT}" SecProgram
  SetOutPath "$INSTDIR"
  File /oname=quorvex.exe "${QUORVEX_EXE}"
  File /oname=WebView2Loader.dll "${WEBVIEW2_LOADER}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The shortcut starts in $OUTDIR, the install folder.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quorvex.exe" "" \
    "$INSTDIR\quorvex.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvex.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The section's files in KB, as the compiler counted them, and the uninstaller
  ; written just now, rounded up to whole KB.
  SectionGetSize ${SecProgram} $0
  FileOpen $1 "$INSTDIR\Uninstall.exe" r
  FileSeek $1 0 END $2
  FileClose $1
  IntOp $2 $2 + 1023
  IntOp $2 $2 / 1024
  IntOp $0 $0 + $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The runtime is not bundled: the install goes on without it and says where to
; get it, in a dialog only when someone is watching.
Section "-WebView2"
  Call FindWebView2
  ${If} $WebView2Version != ""
    DetailPrint "Microsoft Edge WebView2 运行时 $WebView2Version"
  ${Else}
    DetailPrint "未找到 Microsoft Edge WebView2 运行时，Quorvex 需要它才能运行：${WEBVIEW2_DOWNLOAD}"
    ${IfNot} ${Silent}
      ${If} ${Cmd} `MessageBox MB_YESNO|MB_ICONEXCLAMATION "Quorvex 需要 Microsoft Edge WebView2 运行时才能运行，这台电脑上尚未安装。$\r$\n$\r$\n是否现在打开微软的下载页面？下载并运行常青版引导程序（Evergreen Bootstrapper）即可安装运行时。" IDYES`
        ExecShell "open" "${WEBVIEW2_DOWNLOAD}"
      ${EndIf}
    ${EndIf}
  ${EndIf}
SectionEnd

!macro ReadWebView2Version ROOT
  ${If} $WebView2Version == ""
  ${OrIf} $WebView2Version == "0.0.0.0"
    ReadRegStr $WebView2Version ${ROOT} "${WEBVIEW2_CLIENT_KEY}" "pv"
  ${EndIf}
!macroend

; Sets $WebView2Version to the installed runtime's version, or to "" when there
; is none. A machine-wide runtime is registered in the 32-bit view of HKLM
; (WOW6432Node) on 64-bit Windows, and may be in the 64-bit view; a per-user one
; in HKCU. An empty value or "0.0.0.0" is what an uninstalled runtime leaves.
Function FindWebView2
  StrCpy $WebView2Version ""
  SetRegView 32
  !insertmacro ReadWebView2Version HKLM
  SetRegView 64
  !insertmacro ReadWebView2Version HKLM
  !insertmacro ReadWebView2Version HKCU
  ${If} $WebView2Version == "0.0.0.0"
    StrCpy $WebView2Version ""
  ${EndIf}
FunctionEnd

; Removes exactly what the installer placed. Files the user put in the folder
; stay, and the folder with them. The web view's profile in
; %LOCALAPPDATA%\com.brellik.quorvex stays too: it holds the user's bookmarks
; and settings, which a later install takes up again.
Section "Uninstall"
  Delete "$INSTDIR\quorvex.exe"
  Delete "$INSTDIR\WebView2Loader.dll"
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  RMDir "$INSTDIR"
SectionEnd
