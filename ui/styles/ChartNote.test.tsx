import { act, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useFieldDoubt } from '../lib/formDoubt';
import { timedNotePattern } from '../lib/timedNote.fixture';
import { ChartNote, timedNote } from './ChartNote';

const NOTE = 'BMI 22.5 kg/m²（正常），身高170 cm，体重65 kg';
const REASON = '请先核对标红/标黄的数值';

let writeText: ReturnType<typeof vi.fn>;
beforeEach(() => {
  writeText = vi.fn().mockResolvedValue(undefined);
  vi.stubGlobal('navigator', { clipboard: { writeText } });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const copyButton = () => screen.getByRole('button', { name: '复制结果' });

async function press() {
  await act(async () => {
    fireEvent.click(copyButton());
  });
}

describe('ChartNote timestamp', () => {
  // Before, the record got the note alone; now it ends with the minute of the press.
  it.each([
    {
      drawnAt: new Date(2027, 0, 3, 14, 5, 0),
      pressedAt: new Date(2027, 0, 3, 14, 5, 59),
      copied: `${NOTE}，2027-01-03 14:05`,
    },
    {
      drawnAt: new Date(2027, 0, 3, 9, 0, 0),
      pressedAt: new Date(2027, 0, 3, 9, 7, 30),
      copied: `${NOTE}，2027-01-03 09:07`,
    },
    // Drawn before midnight and pressed after it: the press's date and time.
    {
      drawnAt: new Date(2026, 11, 31, 23, 59, 30),
      pressedAt: new Date(2027, 0, 1, 0, 0, 10),
      copied: `${NOTE}，2027-01-01 00:00`,
    },
  ])('copies $copied', async ({ drawnAt, pressedAt, copied }) => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(drawnAt);
    render(<ChartNote note={NOTE} />);
    vi.setSystemTime(pressedAt);
    await press();
    expect(writeText).toHaveBeenCalledExactlyOnceWith(copied);
    expect(screen.getByRole('button')).toHaveTextContent('已复制');
  });

  it('matches the pattern that tests without a held clock expect, and only with its time', () => {
    expect(timedNote(NOTE, new Date(2027, 0, 3, 14, 5))).toMatch(timedNotePattern(NOTE));
    expect(NOTE).not.toMatch(timedNotePattern(NOTE));
    // Signs of patterns in a note stand for themselves.
    const signs = 'MEWS评分 4分（警惕）：心率115次/分 (+2)、体温37.5°C';
    expect(timedNote(signs, new Date())).toMatch(timedNotePattern(signs));
  });

  it('previews the note itself, since the time is taken at the press', () => {
    render(<ChartNote note={NOTE} />);
    expect(copyButton()).toHaveAttribute('title', NOTE);
  });
});

/** A form part that doubts a value while told so, beside the result's button. */
function Doubting({ doubtful }: { doubtful: boolean }) {
  useFieldDoubt(doubtful);
  return null;
}

function Form({ doubts }: { doubts: readonly boolean[] }) {
  return (
    <div>
      {doubts.map((doubtful, index) => (
        <Doubting key={index} doubtful={doubtful} />
      ))}
      <ChartNote note={NOTE} />
    </div>
  );
}

describe('ChartNote while the form doubts a value', () => {
  it('is disabled and says why, copies nothing, and copies again once the value is mended', async () => {
    const { rerender } = render(<Form doubts={[true]} />);
    expect(copyButton()).toBeDisabled();
    expect(copyButton()).toHaveAccessibleDescription(REASON);
    expect(screen.getByText(REASON)).toHaveClass('chart-note__reason');
    expect(copyButton()).toHaveAttribute('title', REASON);
    await press();
    expect(writeText).not.toHaveBeenCalled();

    rerender(<Form doubts={[false]} />);
    expect(copyButton()).toBeEnabled();
    expect(screen.queryByText(REASON)).toBeNull();
    await press();
    expect(writeText).toHaveBeenCalledOnce();
  });

  it('waits while any part of the form doubts, and not after the last one is mended', () => {
    const { rerender } = render(<Form doubts={[true, true]} />);
    rerender(<Form doubts={[false, true]} />);
    expect(copyButton()).toBeDisabled();
    rerender(<Form doubts={[false, false]} />);
    expect(copyButton()).toBeEnabled();
  });

  it('leaves no doubt behind when the doubting form goes away', () => {
    const { unmount } = render(<Form doubts={[true]} />);
    unmount();
    render(<ChartNote note={NOTE} />);
    expect(copyButton()).toBeEnabled();
  });

  it('offers copying, not the last feedback, once it waits', async () => {
    const { rerender } = render(<Form doubts={[false]} />);
    await press();
    expect(screen.getByRole('button')).toHaveTextContent('已复制');
    rerender(<Form doubts={[true]} />);
    expect(copyButton()).toBeDisabled();
  });
});
