export type RiskLevel = 'low' | 'medium' | 'high' | 'critical';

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

/** A result panel: value with unit, category chip, interpretation and source. */
export function ResultDisplay({
  title,
  value,
  unit,
  category,
  interpretation,
  reference,
  riskLevel = 'low',
}: ResultDisplayProps) {
  return (
    <div class={`result-display result-display--${riskLevel}`}>
      <h3 class="result-display__title">{title}</h3>
      <div class="result-display__main">
        <span class="result-display__value">
          {value}
          {unit && <span class="result-display__unit">{unit}</span>}
        </span>
        {category && <span class="result-display__category">{category}</span>}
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
