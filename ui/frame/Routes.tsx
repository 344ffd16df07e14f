import { Route, Switch } from 'wouter-preact';
import { CalculatorPage } from './CalculatorPage';
import { HomePage } from './home/HomePage';
import { lazyScreen } from './lazyScreen';

// The screens other than home and the calculator frame come with their own chunks.
export const UnitConvertScreen = lazyScreen(() =>
  import('./standalone/UnitConvertPage').then((screen) => screen.UnitConvertPage),
);
export const AbbreviationScreen = lazyScreen(() =>
  import('./standalone/AbbreviationPage').then((screen) => screen.AbbreviationPage),
);
export const ResourceNavScreen = lazyScreen(() =>
  import('./nav/ResourceNavPage').then((screen) => screen.ResourceNavPage),
);

/** The screens by path; a path that matches no route (`/index.html`, `/calc/`) renders an empty frame. */
export function Routes() {
  return (
    <Switch>
      <Route path="/" component={HomePage} />
      <Route path="/calc/:id" component={CalculatorPage} />
      <Route path="/unit-convert" component={UnitConvertScreen} />
      <Route path="/abbrev" component={AbbreviationScreen} />
      <Route path="/nav" component={ResourceNavScreen} />
    </Switch>
  );
}
