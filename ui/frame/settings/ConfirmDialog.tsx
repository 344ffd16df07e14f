import { useId, useLayoutEffect, useRef } from 'preact/hooks';

interface ConfirmDialogProps {
  title: string;
  message: string;
  confirmLabel: string;
  onConfirm: () => void;
  onCancel: () => void;
}

/**
 * A modal question in the page's own look. It opens on "取消", so Enter or
 * Esc straight away keeps everything; Tab stays among its two buttons, and a
 * click on the backdrop cancels.
 */
export function ConfirmDialog({
  title,
  message,
  confirmLabel,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  const titleId = useId();
  const messageId = useId();
  const cancelButton = useRef<HTMLButtonElement>(null);
  const confirmButton = useRef<HTMLButtonElement>(null);

  useLayoutEffect(() => cancelButton.current?.focus(), []);

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      // Handled here: the screen's Esc must not also go back.
      event.preventDefault();
      event.stopPropagation();
      onCancel();
    } else if (event.key === 'Tab') {
      event.preventDefault();
      const next = document.activeElement === cancelButton.current ? confirmButton : cancelButton;
      next.current?.focus();
    }
  };

  return (
    <div
      class="confirm-dialog"
      onClick={(event) => event.target === event.currentTarget && onCancel()}
    >
      <div
        class="confirm-dialog__box"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={messageId}
        tabIndex={-1}
        onKeyDown={onKeyDown}
      >
        <h2 class="confirm-dialog__title" id={titleId}>
          {title}
        </h2>
        <p class="confirm-dialog__message" id={messageId}>
          {message}
        </p>
        <div class="confirm-dialog__actions">
          <button
            type="button"
            ref={cancelButton}
            class="confirm-dialog__cancel"
            onClick={onCancel}
          >
            取消
          </button>
          <button
            type="button"
            ref={confirmButton}
            class="confirm-dialog__confirm"
            onClick={onConfirm}
          >
            {confirmLabel}
          </button>
        </div>
      </div>
    </div>
  );
}
