// What a person meets without seeing the page or without a pointer: axe-core's rules in each
// state the page shows, and the keyboard alone.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { code, root } from './harness.mjs';
import { fresh, offeringPage, previewSettled, setUp, site, type } from './fixture.mjs';

setUp();

describe('accessibility', () => {
  const axe = join(root, 'web/node_modules/axe-core/axe.min.js');
  const states = [
    { name: 'at the start', act: async () => {} },
    { name: 'with a pair chosen', act: async (page) => {
      await page.select('#picture', '5');
      await page.select('#sound', '4');
      await previewSettled(page);
    } },
    { name: 'with a reading error shown', act: (page) => type(page, '(4404D)') },
  ];
  for (const { name, act } of states) {
    test(`axe-core finds no violations ${name}`, async () => {
      const context = await fresh();
      const page = await offeringPage(context);
      await act(page);
      await page.addScriptTag({ path: axe });
      const violations = await page.evaluate(async () =>
        (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
      assert.deepEqual(violations, []);
      await context.close();
    });
  }

  test('the keyboard alone reaches every control in order and works each', async () => {
    const context = await fresh();
    await context.overridePermissions(site.url, ['clipboard-read', 'clipboard-sanitized-write']);
    const page = await offeringPage(context);
    const focused = () => page.evaluate(() => document.activeElement.id);
    const order = [];
    const tab = async () => { await page.keyboard.press('Tab'); order.push(await focused()); };
    await tab();
    for (let i = 0; i < 6; i++) await page.keyboard.press('ArrowDown'); // Down from the start chooses the first
    await tab();
    for (let i = 0; i < 5; i++) await page.keyboard.press('ArrowDown');
    assert.equal(await code(page), '(4404C)');
    await tab();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === '3');
    await tab();
    await page.keyboard.press('End');
    for (let i = 0; i < 7; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('880AQ');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('picture').selectedIndex - 1,
      document.getElementById('sound').selectedIndex - 1]), [9, 10]);
    await tab();
    await page.keyboard.press('Space');
    await page.waitForFunction(() => document.querySelector('#copy span').textContent === 'Copied');
    await tab();
    await page.keyboard.press('Enter');
    await tab();
    await page.keyboard.press('Space');
    await tab();
    assert.deepEqual(order, ['picture', 'sound', 'play', 'code', 'copy', 'send', 'share', 'author']);
    assert.deepEqual(await page.evaluate(() => [window.opened, window.shared]),
      [['sms:?body=%28880AQ%29'], ['(880AQ)']]);
    await context.close();
  });
});
