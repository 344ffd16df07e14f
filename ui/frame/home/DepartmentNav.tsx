import type { Department } from '../../lib/departments';

interface DepartmentNavProps {
  departments: readonly Department[];
  /** The department in force; none, "all" and "common" all stand for the whole list. */
  activeDepartment: string | null;
  /** Called with a department id, or null for "全部". */
  onChoose: (department: string | null) => void;
}

const WHOLE_LIST = [null, 'all', 'common'];

export function DepartmentNav({ departments, activeDepartment, onChoose }: DepartmentNavProps) {
  const itemClass = (active: boolean) =>
    active ? 'dept-nav__item dept-nav__item--active' : 'dept-nav__item';
  return (
    <nav class="dept-nav">
      <button
        type="button"
        class={itemClass(WHOLE_LIST.includes(activeDepartment))}
        onClick={() => onChoose(null)}
      >
        全部
      </button>
      {departments.map((department) => (
        <button
          key={department.id}
          type="button"
          class={itemClass(activeDepartment === department.id)}
          onClick={() => onChoose(department.id)}
        >
          <span class="dept-nav__icon">{department.icon}</span>
          <span class="dept-nav__name">{department.name}</span>
        </button>
      ))}
    </nav>
  );
}
