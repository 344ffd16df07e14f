/**
 * A tool form's own style rules. Rendered inside the form, the block exists
 * exactly while the form is shown, and because it sits in the body it follows
 * the global stylesheet in document order, so its rules win over global rules
 * of equal specificity. Tools pass their stylesheet imported as text:
 * `import css from './tool.css?inline'`.
 */
export function ToolStyle({ css }: { css: string }) {
  return <style>{css}</style>;
}
