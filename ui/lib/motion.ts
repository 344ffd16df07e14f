const REDUCED_MOTION_QUERY = '(prefers-reduced-motion: reduce)';

/**
 * How a scroll the user asked for moves: smoothly, unless the desktop asks for
 * reduced motion. Read at each scroll, so a change of the setting counts at
 * once; an engine without matchMedia scrolls smoothly, as it always did.
 */
export function scrollBehavior(): ScrollBehavior {
  return window.matchMedia?.(REDUCED_MOTION_QUERY).matches ? 'instant' : 'smooth';
}
