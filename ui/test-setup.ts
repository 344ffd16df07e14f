import '@testing-library/jest-dom/vitest';
import { cleanup } from '@testing-library/preact';
import { afterEach } from 'vitest';

// Tests import from 'vitest' rather than using globals, so Testing Library
// cannot register its own cleanup.
afterEach(cleanup);
