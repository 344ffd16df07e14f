// What the standalone conversion screen shares with the tool: its conversion
// and the categories its tabs are named from. The tool's index exports it
// too; a screen imports it from here so that its chunk does not carry the
// tool's form.
export { convertUnit, unitCategories, unitLabel, type UnitCategory } from './convert';
