import type { Department } from '../../lib/departments';
import { useRovingFocus } from '../../lib/useRovingFocus';

interface DepartmentNavProps {
  departments: readonly Department[];
  /** The department in force; none, "all" and "common" all stand for the whole list. */
  activeDepartment: string | null;
  /** Called with a department id, or null for "全部". */
  onChoose: (department: string | null) => void;
}

const WHOLE_LIST = [null, 'all', 'common'];

export function DepartmentNav({ departments, activeDepartment, onChoose }: DepartmentNavProps) {
  const wholeList = WHOLE_LIST.includes(activeDepartment);
  const roving = useRovingFocus(
    wholeList ? 0 : departments.findIndex((department) => department.id === activeDepartment) + 1,
  );
  const itemClass = (active: boolean) =>
    active ? 'dept-nav__item dept-nav__item--active' : 'dept-nav__item';
  return (
    <nav class="dept-nav" {...roving.group}>
      <button
        type="button"
        {...roving.item(0)}
        class={itemClass(wholeList)}
        aria-pressed={wholeList}
        onClick={() => onChoose(null)}
      >
        全部
      </button>
      {departments.map((department, index) => (
        <button
          key={department.id}
          type="button"
          {...roving.item(index + 1)}
          class={itemClass(activeDepartment === department.id)}
          aria-pressed={activeDepartment === department.id}
          onClick={() => onChoose(department.id)}
        >
          <span class="dept-nav__icon">{department.icon}</span>
          <span class="dept-nav__name">{department.name}</span>
        </button>
      ))}
    </nav>
  );
}
