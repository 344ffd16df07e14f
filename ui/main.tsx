import { render } from 'preact';
import './styles/global.css';
import { App } from './frame/App';

const root = document.getElementById('root');
if (!root) throw new Error('the page document has no #root element');
render(<App />, root);
