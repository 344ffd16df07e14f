import type { ComponentType } from 'preact';
import type { DepartmentId } from './departments';

/** A tool's fixed descriptor. */
export interface CalculatorMeta {
  /** Lower-case ASCII letters, digits and hyphens; the `:id` of `/calc/:id`. */
  readonly id: string;
  readonly name: string;
  /** The departments the tool serves, in display order; at least one. */
  readonly department: readonly [DepartmentId, ...DepartmentId[]];
  readonly description: string;
  /** The literature or guideline the tool follows; each form shows it its own way. */
  readonly reference: string;
  readonly version: string;
}

/**
 * A tool's form. The frame renders it with no props, so it opens on its own
 * defaults; a form may also accept an optional `initialInput` and an
 * `onResult` callback of its own types, which the frame never passes.
 */
export type CalculatorForm = ComponentType<{ initialInput?: never; onResult?: never }>;

/**
 * A registry entry: a tool's descriptor, its pure calculation and its form.
 * The frame never calls `calculate`; forms call their own calculation. The
 * `never` default input lets one list hold entries of every tool's own input
 * and result records.
 */
export interface CalculatorEntry<Input = never, Result = unknown> {
  readonly meta: CalculatorMeta;
  readonly calculate: (input: Input) => Result;
  readonly Component: CalculatorForm;
}
