import { useAnnouncement } from './Announcer';
import { severityClass, severityColor, type Severity } from '../lib/severity';

export type RiskLevel = 'low' | 'medium' | 'high' | 'critical';

/** The palette level each risk level is painted with. */
const RISK_SEVERITY: Record<RiskLevel, Severity> = {
  low: 'normal',
  medium: 'moderate',
  high: 'severe',
  critical: 'critical',
};

interface ResultDisplayProps {
  title: string;
  value: string | number;
  unit?: string;
  category?: string;
  interpretation: string;
  reference: string;
  /** Colours the value and the category chip; "critical" also pulses. */
  riskLevel?: RiskLevel;
}

/** A result panel: value with unit, category chip, interpretation and source; it reads out its value and category once they settle. */
export function ResultDisplay({
  title,
  value,
  unit,
  category,
  interpretation,
  reference,
  riskLevel = 'low',
}: ResultDisplayProps) {
  const severity = RISK_SEVERITY[riskLevel];
  useAnnouncement(`${value}${unit ? ` ${unit}` : ''}${category ? ` ${category}` : ''}`);
  return (
    <div
      class={`result-display result-display--${riskLevel}`}
      style={{ '--level-color': severityColor(severity) }}
    >
      <h2 class="result-display__title">{title}</h2>
      <div class="result-display__main">
        <span class="result-display__value">
          {value}
          {unit && <span class="result-display__unit">{unit}</span>}
        </span>
        {category && (
          <span class={`result-display__category ${severityClass(severity)}`}>{category}</span>
        )}
      </div>
      <div class="result-display__interpretation">
        <strong>临床解读：</strong>
        {interpretation}
      </div>
      <div class="result-display__reference">
        <strong>参考来源：</strong>
        {reference}
      </div>
    </div>
  );
}
