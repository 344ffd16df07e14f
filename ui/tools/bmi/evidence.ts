import type { ToolEvidence } from '../../lib/calculator';

export const bmiEvidence: ToolEvidence = {
  sources: [
    '《成人体重判定》（WS/T 428—2013）. 国家卫生和计划生育委员会，2013.',
    'Zhou BF; Cooperative Meta-Analysis Group of the Working Group on Obesity in China. Predictive values of body mass index and waist circumference for risk factors of certain related diseases in Chinese adults--study on optimal cut-off points of body mass index and waist circumference in Chinese adults. Biomed Environ Sci. 2002;15(1):83-96.',
  ],
  purpose:
    '按中国成人标准（18.5、24、28 kg/m²）评估18岁及以上成人的体重状况，界值低于WHO标准（25、30 kg/m²）。不适用于儿童青少年、孕妇和肌肉特别发达者，也不能区分脂肪与肌肉或反映腹型肥胖（需结合腰围）。',
  departures: [],
};
