import { describe, expect, it } from 'vitest';
import { departments } from './departments';

const graphemes = new Intl.Segmenter('zh-CN', { granularity: 'grapheme' });

describe('departments', () => {
  // A sequence missing its zero-width joiner draws as two pictures side by side.
  it.each(departments.map(({ name, icon }) => [name, icon]))(
    "%s's icon %s is one picture",
    (_, icon) => {
      expect([...graphemes.segment(icon)]).toHaveLength(1);
    },
  );
});
