import { describe, expect, it } from 'vitest';
import { calculateSofa, oxygenationRatio, sofaChartNote, type SofaInput } from './calculate';

type Overrides = { [G in keyof SofaInput]?: Partial<SofaInput[G]> };

/** An assessment that scores 0 in every organ; each case changes only what it tests. */
function assessment(overrides: Overrides = {}): SofaInput {
  return {
    respiration: { pao2: 100, fio2: 0.21, ...overrides.respiration },
    coagulation: { platelets: 200, ...overrides.coagulation },
    liver: { bilirubin: 1, ...overrides.liver },
    cardiovascular: {
      map: 80,
      dopamine: 0,
      epinephrine: 0,
      norepinephrine: 0,
      dobutamine: 0,
      ...overrides.cardiovascular,
    },
    cns: { gcs: 15, ...overrides.cns },
    renal: { creatinine: 1, ...overrides.renal },
  };
}

const ORGAN_INDEX = {
  respiration: 0,
  coagulation: 1,
  liver: 2,
  cardiovascular: 3,
  cns: 4,
  renal: 5,
} as const;

type OrganCase = [string, number, Overrides];

function organScore(organ: keyof typeof ORGAN_INDEX, overrides: Overrides) {
  return calculateSofa(assessment(overrides)).organScores[ORGAN_INDEX[organ]];
}

describe('calculateSofa respiration', () => {
  it.each<OrganCase>([
    // At room air, 84, 63, 42 and 21 mmHg divide to exactly 400, 300, 200 and 100.
    ['ratio exactly 400', 0, { respiration: { pao2: 84 } }],
    ['ratio just under 400', 1, { respiration: { pao2: 83.9 } }],
    ['PaO₂ 80 at room air, ratio 380.95', 1, { respiration: { pao2: 80 } }],
    ['ratio exactly 300', 1, { respiration: { pao2: 63 } }],
    ['ratio just under 300', 2, { respiration: { pao2: 299.9, fio2: 1 } }],
    ['ratio exactly 200', 2, { respiration: { pao2: 42 } }],
    ['ratio just under 200', 3, { respiration: { pao2: 199.9, fio2: 1 } }],
    ['ratio exactly 100', 3, { respiration: { pao2: 21 } }],
    ['ratio 99.9', 4, { respiration: { pao2: 99.9, fio2: 1 } }],
    // No ventilation condition: 3 and 4 points need no respiratory support.
    ['ratio 50 on plain oxygen', 4, { respiration: { pao2: 25, fio2: 0.5 } }],
    ['FiO₂ 0 forms no ratio and scores 4', 4, { respiration: { pao2: 500, fio2: 0 } }],
    ['negative FiO₂ scores 4', 4, { respiration: { pao2: 500, fio2: -0.4 } }],
    // Out of range but computed as entered: 80 / 21 is 3.8.
    ['FiO₂ typed as a percentage', 4, { respiration: { pao2: 80, fio2: 21 } }],
    ['PaO₂ 0', 4, { respiration: { pao2: 0 } }],
  ])('%s → %i', (_case, points, overrides) => {
    expect(organScore('respiration', overrides).score).toBe(points);
  });

  it('gives the ratio unrounded, and none for FiO₂ ≤ 0', () => {
    expect(oxygenationRatio(80, 0.21)).toBeCloseTo(380.952, 3);
    expect(oxygenationRatio(80, 0)).toBeUndefined();
    expect(oxygenationRatio(80, -0.21)).toBeUndefined();
  });
});

describe('calculateSofa coagulation', () => {
  it.each<OrganCase>([
    ['150', 0, { coagulation: { platelets: 150 } }],
    ['149.9', 1, { coagulation: { platelets: 149.9 } }],
    ['149', 1, { coagulation: { platelets: 149 } }],
    ['100', 1, { coagulation: { platelets: 100 } }],
    ['99.9', 2, { coagulation: { platelets: 99.9 } }],
    ['50', 2, { coagulation: { platelets: 50 } }],
    ['49.9', 3, { coagulation: { platelets: 49.9 } }],
    ['20', 3, { coagulation: { platelets: 20 } }],
    ['19.9', 4, { coagulation: { platelets: 19.9 } }],
    ['19', 4, { coagulation: { platelets: 19 } }],
    ['0', 4, { coagulation: { platelets: 0 } }],
  ])('platelets %s → %i', (_case, points, overrides) => {
    expect(organScore('coagulation', overrides).score).toBe(points);
  });
});

describe('calculateSofa liver', () => {
  it.each<OrganCase>([
    ['1.2', 0, { liver: { bilirubin: 1.2 } }],
    ['1.21', 1, { liver: { bilirubin: 1.21 } }],
    ['1.9', 1, { liver: { bilirubin: 1.9 } }],
    // Between printed bands the higher band applies.
    ['1.95', 2, { liver: { bilirubin: 1.95 } }],
    ['5.9', 2, { liver: { bilirubin: 5.9 } }],
    ['5.95', 3, { liver: { bilirubin: 5.95 } }],
    ['11.9', 3, { liver: { bilirubin: 11.9 } }],
    ['11.95', 4, { liver: { bilirubin: 11.95 } }],
    ['30', 4, { liver: { bilirubin: 30 } }],
  ])('bilirubin %s → %i', (_case, points, overrides) => {
    expect(organScore('liver', overrides).score).toBe(points);
  });
});

describe('calculateSofa cardiovascular', () => {
  it.each<OrganCase>([
    ['MAP 70, no drug', 0, { cardiovascular: { map: 70 } }],
    ['MAP 69.9', 1, { cardiovascular: { map: 69.9 } }],
    ['MAP 69', 1, { cardiovascular: { map: 69 } }],
    ['dopamine 5', 1, { cardiovascular: { dopamine: 5 } }],
    ['dopamine 5.1', 2, { cardiovascular: { dopamine: 5.1 } }],
    ['dopamine 15', 2, { cardiovascular: { dopamine: 15 } }],
    ['dopamine 15.1', 3, { cardiovascular: { dopamine: 15.1 } }],
    ['dopamine 50 stays at 3', 3, { cardiovascular: { dopamine: 50 } }],
    ['dobutamine 0.1', 1, { cardiovascular: { dobutamine: 0.1 } }],
    ['dobutamine 20 stays at 1', 1, { cardiovascular: { dobutamine: 20 } }],
    ['epinephrine 0.01', 2, { cardiovascular: { epinephrine: 0.01 } }],
    ['epinephrine 0.1', 2, { cardiovascular: { epinephrine: 0.1 } }],
    ['epinephrine 0.11', 3, { cardiovascular: { epinephrine: 0.11 } }],
    ['epinephrine 0.5', 3, { cardiovascular: { epinephrine: 0.5 } }],
    ['epinephrine 0.51', 4, { cardiovascular: { epinephrine: 0.51 } }],
    ['norepinephrine 0.05', 2, { cardiovascular: { norepinephrine: 0.05 } }],
    ['norepinephrine 0.1', 2, { cardiovascular: { norepinephrine: 0.1 } }],
    ['norepinephrine 0.11', 3, { cardiovascular: { norepinephrine: 0.11 } }],
    ['norepinephrine 0.5', 3, { cardiovascular: { norepinephrine: 0.5 } }],
    ['norepinephrine 0.51', 4, { cardiovascular: { norepinephrine: 0.51 } }],
    ['a negative rate exceeds no threshold', 0, { cardiovascular: { norepinephrine: -1 } }],
  ])('%s → %i', (_case, points, overrides) => {
    expect(organScore('cardiovascular', overrides).score).toBe(points);
  });

  // A lower row tested first would catch each of these too early.
  it.each<OrganCase>([
    ['low MAP with high norepinephrine', 4, { cardiovascular: { map: 50, norepinephrine: 0.6 } }],
    ['dopamine 20 with epinephrine 0.6', 4, { cardiovascular: { dopamine: 20, epinephrine: 0.6 } }],
    ['dopamine 3 with epinephrine 0.05', 2, { cardiovascular: { dopamine: 3, epinephrine: 0.05 } }],
    [
      'dobutamine with norepinephrine 0.2',
      3,
      { cardiovascular: { dobutamine: 10, norepinephrine: 0.2 } },
    ],
    ['low MAP with dopamine 10', 2, { cardiovascular: { map: 55, dopamine: 10 } }],
    ['low MAP with dobutamine', 1, { cardiovascular: { map: 55, dobutamine: 5 } }],
    ['dopamine 4 with epinephrine 0.3', 3, { cardiovascular: { dopamine: 4, epinephrine: 0.3 } }],
  ])('the highest row wins: %s → %i', (_case, points, overrides) => {
    expect(organScore('cardiovascular', overrides).score).toBe(points);
  });
});

describe('calculateSofa central nervous system', () => {
  it.each<OrganCase>([
    ['15', 0, { cns: { gcs: 15 } }],
    ['14', 0, { cns: { gcs: 14 } }],
    ['13', 0, { cns: { gcs: 13 } }],
    ['12.9', 1, { cns: { gcs: 12.9 } }],
    ['12', 1, { cns: { gcs: 12 } }],
    ['10', 1, { cns: { gcs: 10 } }],
    ['9.9', 2, { cns: { gcs: 9.9 } }],
    ['6', 2, { cns: { gcs: 6 } }],
    ['5.9', 3, { cns: { gcs: 5.9 } }],
    ['5', 3, { cns: { gcs: 5 } }],
    ['3', 3, { cns: { gcs: 3 } }],
    ['2.9', 4, { cns: { gcs: 2.9 } }],
    ['2 (out of range, still scored)', 4, { cns: { gcs: 2 } }],
  ])('GCS %s → %i', (_case, points, overrides) => {
    expect(organScore('cns', overrides).score).toBe(points);
  });
});

describe('calculateSofa renal', () => {
  it.each<OrganCase>([
    ['creatinine 1.0, no urine output', 0, { renal: { creatinine: 1 } }],
    ['creatinine 1.2', 0, { renal: { creatinine: 1.2 } }],
    ['creatinine 1.21', 1, { renal: { creatinine: 1.21 } }],
    ['creatinine 1.9', 1, { renal: { creatinine: 1.9 } }],
    ['creatinine 1.95', 2, { renal: { creatinine: 1.95 } }],
    ['creatinine 3.4', 2, { renal: { creatinine: 3.4 } }],
    ['creatinine 3.45', 3, { renal: { creatinine: 3.45 } }],
    ['creatinine 4.9', 3, { renal: { creatinine: 4.9 } }],
    ['creatinine 4.95', 4, { renal: { creatinine: 4.95 } }],
    ['urine 499 overrides a normal creatinine', 4, { renal: { creatinine: 1, urineOutput: 499 } }],
    ['urine 499.9', 4, { renal: { creatinine: 1, urineOutput: 499.9 } }],
    ['urine 0', 4, { renal: { creatinine: 1, urineOutput: 0 } }],
    ['urine 500 leaves creatinine in force', 0, { renal: { creatinine: 1, urineOutput: 500 } }],
    ['urine 150 scores 4, not 3', 4, { renal: { creatinine: 4, urineOutput: 150 } }],
    ['urine 2000 with creatinine 4', 3, { renal: { creatinine: 4, urineOutput: 2000 } }],
  ])('%s → %i', (_case, points, overrides) => {
    expect(organScore('renal', overrides).score).toBe(points);
  });
});

describe('calculateSofa organ names and details', () => {
  // One value per score, 0 to 4, for each organ.
  const ladders: Record<keyof typeof ORGAN_INDEX, Overrides[]> = {
    respiration: [84, 63, 42, 21, 10].map((pao2) => ({ respiration: { pao2 } })),
    coagulation: [150, 100, 50, 20, 10].map((platelets) => ({ coagulation: { platelets } })),
    liver: [1, 1.5, 3, 8, 15].map((bilirubin) => ({ liver: { bilirubin } })),
    cardiovascular: [
      {},
      { cardiovascular: { map: 60 } },
      { cardiovascular: { dopamine: 10 } },
      { cardiovascular: { dopamine: 20 } },
      { cardiovascular: { norepinephrine: 1 } },
    ],
    cns: [15, 11, 8, 4, 1].map((gcs) => ({ cns: { gcs } })),
    renal: [1, 1.5, 3, 4, 6].map((creatinine) => ({ renal: { creatinine } })),
  };

  it.each([
    [
      'respiration',
      '呼吸系统',
      [
        '无呼吸功能障碍 (≥400)',
        '轻度低氧血症 (300-399)',
        '中度低氧血症 (200-299)',
        '重度低氧血症 (100-199)',
        '极重度低氧血症 (<100)',
      ],
    ],
    [
      'coagulation',
      '凝血系统',
      [
        '血小板正常 (≥150)',
        '血小板轻度减少 (100-149)',
        '血小板中度减少 (50-99)',
        '血小板重度减少 (20-49)',
        '血小板极重度减少 (<20)',
      ],
    ],
    [
      'liver',
      '肝脏',
      [
        '胆红素正常 (≤1.2)',
        '胆红素轻度升高 (1.2-1.9)',
        '胆红素中度升高 (2.0-5.9)',
        '胆红素重度升高 (6.0-11.9)',
        '胆红素极重度升高 (>12.0)',
      ],
    ],
    [
      'cardiovascular',
      '心血管系统',
      [
        'MAP ≥ 70 mmHg，无休克',
        'MAP < 70 mmHg 或需小剂量血管活性药',
        '需中等剂量多巴胺或小剂量儿茶酚胺',
        '需大剂量多巴胺或中等剂量儿茶酚胺',
        '需高剂量儿茶酚胺维持血压',
      ],
    ],
    [
      'cns',
      '中枢神经系统',
      [
        'GCS 13-15 (轻度意识障碍)',
        'GCS 10-12 (中度意识障碍)',
        'GCS 6-9 (重度意识障碍)',
        'GCS 3-5 (深度昏迷)',
        'GCS < 3 (极深度昏迷)',
      ],
    ],
    [
      'renal',
      '肾脏',
      [
        '肌酐正常 (≤1.2)',
        '肌酐轻度升高 (1.2-1.9)',
        '肌酐中度升高 (2.0-3.4)',
        '肌酐重度升高 (3.5-4.9)',
        '肌酐极重度升高 (>5.0) 或少尿',
      ],
    ],
  ] as const)('%s is named %s with one detail per score', (organ, name, details) => {
    const shown = ladders[organ].map((overrides) => organScore(organ, overrides));
    expect(shown).toEqual(details.map((detail, score) => ({ name, score, detail })));
  });

  it('lists the six organs in fixed order', () => {
    expect(calculateSofa(assessment()).organScores.map((organ) => organ.name)).toEqual([
      '呼吸系统',
      '凝血系统',
      '肝脏',
      '心血管系统',
      '中枢神经系统',
      '肾脏',
    ]);
  });
});

describe('calculateSofa total and severity', () => {
  const LEVELS = {
    normal: ['正常', '<10%', '器官功能基本正常，无明显功能障碍'],
    mild: ['轻度器官功能障碍', '10-20%', '轻度器官功能障碍，住院病死率约10-20%，需密切监测'],
    moderate: ['中度器官功能障碍', '20-40%', '中度器官功能障碍，住院病死率约20-40%，需要积极干预'],
    severe: ['重度器官功能障碍', '40-60%', '重度器官功能障碍，住院病死率约40-60%，需要重症监护'],
    very_severe: [
      '极重度器官功能障碍',
      '>60%',
      '极重度器官功能障碍，住院病死率超过60%，需要高级生命支持',
    ],
  } as const;

  // Platelet counts scoring 0 to 4, and likewise for GCS and creatinine.
  const platelets = [200, 120, 70, 30, 10];
  const gcs = [15, 11, 8, 4, 1];
  const creatinine = [1, 1.5, 3, 4, 6];

  it.each<[number, number, number, number, keyof typeof LEVELS]>([
    [0, 0, 0, 0, 'normal'],
    [1, 0, 0, 1, 'normal'],
    [2, 0, 0, 2, 'mild'],
    [4, 1, 0, 5, 'mild'],
    [4, 2, 0, 6, 'moderate'],
    [4, 4, 1, 9, 'moderate'],
    [4, 4, 2, 10, 'severe'],
    [4, 4, 4, 12, 'severe'],
  ])(
    'coagulation %i + cns %i + renal %i = %i: %s',
    (coagulationPoints, cnsPoints, renalPoints, total, level) => {
      const result = calculateSofa(
        assessment({
          coagulation: { platelets: platelets[coagulationPoints] },
          cns: { gcs: gcs[cnsPoints] },
          renal: { creatinine: creatinine[renalPoints] },
        }),
      );
      const [severityLabel, mortalityRisk, interpretation] = LEVELS[level];
      expect(result).toMatchObject({
        totalScore: total,
        severityLevel: level,
        severityLabel,
        mortalityRisk,
        interpretation,
      });
    },
  );

  it.each<[string, Overrides, number, keyof typeof LEVELS]>([
    [
      'total 13 is still severe',
      {
        respiration: { pao2: 63 },
        coagulation: { platelets: 10 },
        cns: { gcs: 1 },
        renal: { creatinine: 6 },
      },
      13,
      'severe',
    ],
    [
      'total 14 is very severe',
      {
        respiration: { pao2: 42 },
        coagulation: { platelets: 10 },
        cns: { gcs: 1 },
        renal: { creatinine: 6 },
      },
      14,
      'very_severe',
    ],
    [
      'every organ at 4 gives 24',
      {
        respiration: { fio2: 0 },
        coagulation: { platelets: 0 },
        liver: { bilirubin: 20 },
        cardiovascular: { norepinephrine: 1 },
        cns: { gcs: 2 },
        renal: { creatinine: 1, urineOutput: 0 },
      },
      24,
      'very_severe',
    ],
  ])('%s', (_case, overrides, total, level) => {
    const result = calculateSofa(assessment(overrides));
    expect(result.totalScore).toBe(total);
    expect(result.severityLevel).toBe(level);
    expect(result.severityLabel).toBe(LEVELS[level][0]);
    expect(result.mortalityRisk).toBe(LEVELS[level][1]);
  });

  it('cites the 1996 publication and ignores the assessment date', () => {
    const undated = calculateSofa(assessment({ cns: { gcs: 8 } }));
    expect(undated.reference).toBe('Vincent JL, et al. Int Care Med. 1996');
    const dated = calculateSofa({
      ...assessment({ cns: { gcs: 8 } }),
      assessmentDate: new Date(2024, 0, 1),
    });
    expect(dated).toEqual(undated);
  });
});

describe('sofaChartNote', () => {
  it('names the total, its level and every organ’s points in the card’s order', () => {
    const input = assessment({
      respiration: { pao2: 60, fio2: 0.5 },
      coagulation: { platelets: 40 },
      liver: { bilirubin: 3 },
      cardiovascular: { norepinephrine: 0.2 },
      cns: { gcs: 8 },
      renal: { creatinine: 2.5 },
    });
    expect(sofaChartNote(input, calculateSofa(input))).toBe(
      'SOFA评分 15分（极重度器官功能障碍）：呼吸3 凝血3 肝脏2 循环3 神经2 肾脏2',
    );
  });

  it('reads 0 for a healthy assessment', () => {
    const input = assessment({});
    expect(sofaChartNote(input, calculateSofa(input))).toBe(
      'SOFA评分 0分（正常）：呼吸0 凝血0 肝脏0 循环0 神经0 肾脏0',
    );
  });
});
