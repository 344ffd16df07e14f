import { Route, Switch } from 'wouter-preact';
import { CalculatorPage } from './CalculatorPage';
import { HomePage } from './home/HomePage';
import { NotFound } from './NotFound';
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
export const SettingsScreen = lazyScreen(() =>
  import('./settings/SettingsPage').then((screen) => screen.SettingsPage),
);

export const lazyScreens = [
  UnitConvertScreen,
  AbbreviationScreen,
  ResourceNavScreen,
  SettingsScreen,
];

/** The screens by path; a path that matches no route (`/index.html`, `/calc/`) shows NotFound. */
export function Routes() {
  return (
    <Switch>
      <Route path="/" component={HomePage} />
      <Route path="/calc/:id" component={CalculatorPage} />
      <Route path="/unit-convert" component={UnitConvertScreen} />
      <Route path="/abbrev" component={AbbreviationScreen} />
      <Route path="/nav" component={ResourceNavScreen} />
      <Route path="/settings" component={SettingsScreen} />
      <Route>
        <NotFound />
      </Route>
    </Switch>
  );
}
