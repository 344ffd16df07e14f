import { Route, Switch } from 'wouter-preact';
import { CalculatorPage } from './CalculatorPage';
import { AbbreviationPage } from './standalone/AbbreviationPage';
import { HomePage } from './home/HomePage';
import { NotFound } from './NotFound';
import { ResourceNavPage } from './nav/ResourceNavPage';
import { SettingsPage } from './settings/SettingsPage';
import { UnitConvertPage } from './standalone/UnitConvertPage';

/** The screens by path; a path that matches no route (`/index.html`, `/calc/`) shows NotFound. */
export function Routes() {
  return (
    <Switch>
      <Route path="/" component={HomePage} />
      <Route path="/calc/:id" component={CalculatorPage} />
      <Route path="/unit-convert" component={UnitConvertPage} />
      <Route path="/abbrev" component={AbbreviationPage} />
      <Route path="/nav" component={ResourceNavPage} />
      <Route path="/settings" component={SettingsPage} />
      <Route component={NotFound} />
    </Switch>
  );
}
