import type { ResourceCategory, ResourceItem } from './resources';
import { resourceSearchCodes } from './resources';

function searchCodeOf(item: ResourceItem): string | undefined {
  return resourceSearchCodes.get(item.name) ?? resourceSearchCodes.get(item.title);
}

function matches(item: ResourceItem, needle: string): boolean {
  const texts = [item.name, item.title, item.description, item.url, searchCodeOf(item) ?? ''];
  return texts.some((text) => text.toLowerCase().includes(needle));
}

/**
 * The categories and items that match a search text, in their order; blank
 * text keeps everything. The text is matched as typed, blanks included.
 */
export function filterResources(
  categories: readonly ResourceCategory[],
  searchText: string,
): readonly ResourceCategory[] {
  if (searchText.trim() === '') return categories;
  const needle = searchText.toLowerCase();
  return categories
    .map((category) => ({
      ...category,
      items: category.items.filter((item) => matches(item, needle)),
    }))
    .filter((category) => category.items.length > 0);
}
