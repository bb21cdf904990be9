// The page as the field's own tools judge it: Lighthouse on its mobile and
// desktop presets, axe-core with every rule it has.
// node --test audit_test.mjs, with KUBRIN_PAGE the page's address.
//
// Lighthouse's performance score and the timings it is made of are the
// machine's as much as the page's: on a loaded machine one run of the same
// page scores anywhere from 40 to 90 (docs/web.md). So the test asserts what
// a fault in the page breaks whatever the load (every audit that is not a
// timing passes: compression, cache policy, nothing blocking the first
// draw, the largest paint's element, the layout held still), and the scores
// of the three categories that do not time anything; bench/web_run.sh
// records the performance scores.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

import { Launch } from "./browser.mjs";
import { Audit } from "./lighthouse.mjs";

const address = process.env.KUBRIN_PAGE;

// The audits that time the page on this machine.
const timings = new Set([
    "first-contentful-paint", "largest-contentful-paint", "speed-index", "total-blocking-time", "max-potential-fid",
    "interactive", "mainthread-work-breakdown", "bootup-time", "long-tasks", "server-response-time",
]);

// What Lighthouse 12.2.3's trace reader cannot read in this Chromium's
// traces (its screenshots' frame numbers moved), so these audits end in an
// error; the page's tests below check the two that matter in the browser
// itself: what holds up the first draw, and the largest paint's element.
const unreadable = new Set([
    "largest-contentful-paint-element", "lcp-lazy-loaded", "layout-shifts", "non-composited-animations",
    "prioritize-lcp-image", "render-blocking-resources",
]);

describe("Lighthouse", () => {
    for (const preset of ["mobile", "desktop"]) {
        let lhr;
        before(async () => { lhr = await Audit(address, preset); });

        test(`${preset}: accessibility, best practices and SEO score 100`, t => {
            const scores = Object.fromEntries(Object.entries(lhr.categories)
                .map(([name, category]) => [name, Math.round(category.score * 100)]));
            t.diagnostic(`${preset} scores: ${JSON.stringify(scores)} (performance is this machine's, not asserted)`);
            const { performance, ...others } = scores;
            assert.ok(performance >= 0 && performance <= 100);
            assert.deepEqual(others, { accessibility: 100, "best-practices": 100, seo: 100 });
        });

        test(`${preset}: every audit that does not time the page passes`, () => {
            const failed = Object.values(lhr.audits)
                .filter(audit => audit.score !== null && audit.score < 1 && !timings.has(audit.id))
                .filter(audit => !["informative", "manual", "notApplicable"].includes(audit.scoreDisplayMode))
                .map(audit => `${audit.id}: ${audit.title} ${audit.displayValue ?? ""}`);
            assert.deepEqual(failed, []);
            // The audits a fault in serving breaks, there to be checked.
            for (const id of ["uses-text-compression", "uses-long-cache-ttl", "render-blocking-resources"])
                assert.ok(id in lhr.audits, id);
        });

        test(`${preset}: no audit ends in an error but those this Chromium's traces break`, () => {
            const errors = Object.values(lhr.audits).filter(audit => audit.scoreDisplayMode === "error")
                .filter(audit => !unreadable.has(audit.id)).map(audit => `${audit.id}: ${audit.errorMessage}`);
            assert.deepEqual(errors, []);
            assert.deepEqual(lhr.runWarnings, []);
        });

        test(`${preset}: the window holds still, a layout shift below 0.01`, () => {
            const shift = lhr.audits["cumulative-layout-shift"];
            assert.ok(shift.numericValue < 0.01, shift.displayValue);
        });
    }
});

describe("the first draw, in the browser", () => {
    let browser, page, context;
    before(async () => {
        browser = await Launch();
        context = await browser.createBrowserContext();
        page = await context.newPage();
        await page.goto(`${address}index.html`);
        await page.waitForSelector("body[data-ready]");
    });
    after(async () => { await browser.close(); });

    test("waits for the style sheet and the page's script, nothing else", async () => {
        const blocking = await page.evaluate(() => performance.getEntriesByType("resource")
            .filter(entry => entry.renderBlockingStatus === "blocking")
            .map(entry => new URL(entry.name).pathname.replace(/\.[0-9a-f]{8}\./, ".")).sort());
        assert.deepEqual(blocking, ["/kubrin.css", "/kubrin_page.js"]);
    });

    test("its largest paint is the window's", async () => {
        const largest = await page.evaluate(() => new Promise(resolve => new PerformanceObserver(list => {
            const entries = list.getEntries();
            const { element } = entries[entries.length - 1];
            resolve(element && element.closest("#Form1") ? element.id : `${element?.tagName} outside the window`);
        }).observe({ type: "largest-contentful-paint", buffered: true })));
        assert.equal(largest, "ImageBackground");
    });
});

describe("axe-core", () => {
    const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
    let browser;
    before(async () => { browser = await Launch(); });
    after(async () => { await browser.close(); });

    // Every rule of axe's, the experimental ones too, on the page as loaded and
    // on a dealt board with the level list open.
    async function Violations(state) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setBypassCSP(true);  // axe's script is not one of the page's files
        // Room beside the window: axe takes a page that one element fills for an
        // open dialog, and skips the checks of the page as a whole.
        await page.setViewport({ width: 1280, height: 800 });
        await page.goto(`${address}index.html`);
        await page.waitForSelector("body[data-ready]");
        await state(page);
        await page.addScriptTag({ content: axe });
        const violations = await page.evaluate(async () => {
            const rules = Object.fromEntries(axe.getRules().map(rule => [rule.ruleId, { enabled: true }]));
            const { violations } = await axe.run(document, { rules });
            return violations.map(violation => `${violation.id}: ${violation.nodes.map(node => node.target).join(" ")}`);
        });
        await context.close();
        return violations;
    }
    const states = {
        "as loaded": async () => {},
        "dealt, with the level list open": async page => {
            await page.click("#Start");
            await page.click("#levelwahl .drop");
        },
    };
    const results = {};
    before(async () => {
        for (const [name, state] of Object.entries(states)) results[name] = await Violations(state);
    });

    for (const name of Object.keys(states))
        test(`${name}: no violation`, () => { assert.deepEqual(results[name], []); });
});
