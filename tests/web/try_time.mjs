import { Launch } from "./browser.mjs";
const browser = await Launch();
const out = [];
for (let i = 0; i < 4; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(process.argv[2] + "index.html#seed=30");
  await page.waitForSelector("body[data-ready]");
  out.push(await page.evaluate(() => {
    const r = [];
    for (const level of [12, 8, 3]) {
      Module.game.levelwahlChange(String(level));
      const t0 = performance.now(); Module.game.StartClick(); const t1 = performance.now();
      Module.game.HintQuestion(); const t2 = performance.now();
      r.push(`${level}: start ${(t1 - t0).toFixed(1)} question ${(t2 - t1).toFixed(1)}`);
    }
    return r.join(", ");
  }));
  await context.close();
}
console.log(out.join("\n"));
await browser.close();
