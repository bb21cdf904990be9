// The web page's figures, each measured in one run in Debian's headless
// Chromium: what the page weighs over the wire, its first draw against a
// floor page, a move's repaint, the first hint of a level in the page, and,
// from the hint benchmark compiled to WebAssembly, the hint against its
// native time.
//   node bench/web_measure.mjs <page address> <folder served> <native bench> <wasm bench>
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import { Launch } from "../tests/web/browser.mjs";

const [address, folder, nativeBench, wasmBench] = process.argv.slice(2);
const rounds = 15;
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await Launch();

async function Open(file, scale = 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const fetched = [];
    page.on("requestfinished", request => fetched.push(new URL(request.url()).pathname));
    await page.setViewport({ width: 772, height: 462, deviceScaleFactor: scale });
    await page.evaluateOnNewDocument(Watch);
    await page.goto(address + file);
    return { page, context, fetched };
}

// Run in each page before its markup: every element the parser makes is
// timed when it first paints a picture or a text (Element Timing), the
// game's page and the floor alike.
function Watch() {
    let next = 0;
    window.firstPaints = new Map();
    new PerformanceObserver(list => {
        for (const entry of list.getEntries())
            if (!firstPaints.has(entry.identifier)) firstPaints.set(entry.identifier, entry.renderTime || entry.loadTime);
    }).observe({ type: "element", buffered: true });
    new MutationObserver(records => {
        for (const record of records)
            for (const node of record.addedNodes)
                if (node.nodeType === Node.ELEMENT_NODE) node.setAttribute("elementtiming", String(next++));
    }).observe(document, { childList: true, subtree: true });
}

// The page drawn: from the navigation's start to the frame that first
// showed the last of its pictures and texts, read once it has loaded, its
// fonts are in and three frames have passed with no new paint reported.
// The board is in the page's markup, so it is drawn without waiting for
// the scripts and the module.
const Drawn = async () => {
    await document.fonts.ready;
    const frame = () => new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve)));
    for (let quiet = 0, seen = 0, frames = 0; (quiet < 3 || !seen) && frames < 600; ++quiet, ++frames) {
        await frame();
        if (firstPaints.size !== seen) [quiet, seen] = [-1, firstPaints.size];
    }
    return Math.max(...firstPaints.values());
};

// Weight: every file the page fetched, as gzip -9 sends it, its hint
// worker's module included, which comes once the page is ready.
for (const scale of [1, 2]) {
    const { page, context, fetched } = await Open("index.html", scale);
    await page.waitForSelector("body[data-ready]");
    for (let wait = 0; !fetched.some(file => /^\/kubrin_hints\.[0-9a-f]{8}\.wasm$/.test(file)); wait += 50) {
        if (wait > 20000) throw new Error("the hint worker's module was never fetched");
        await new Promise(resolve => setTimeout(resolve, 50));
    }
    await context.close();
    const files = [...new Set(fetched)];
    const plain = files.reduce((sum, file) => sum + readFileSync(folder + file).length, 0);
    const packed = files.reduce((sum, file) => sum + gzipSync(readFileSync(folder + file), { level: 9 }).length, 0);
    console.log(`weight at ${scale}x: ${files.length} files, ${(plain / 1024).toFixed(0)} KiB, ` +
                `${(packed / 1024).toFixed(0)} KiB compressed (${(packed / 1048576).toFixed(2)} of the 1 MiB allowed)`);
}

// First draw, the game and the floor taken in turns.
const draws = { "index.html": [], "web_floor.html": [] };
const playable = [];
for (let round = 0; round < rounds; ++round)
    for (const file of Object.keys(draws)) {
        const { page, context } = await Open(file);
        draws[file].push(await page.evaluate(Drawn));
        if (file === "index.html") {
            await page.waitForSelector("body[data-ready]");
            playable.push(await page.evaluate(() => performance.getEntriesByName("playable")[0].startTime));
        }
        await context.close();
    }
const game = median(draws["index.html"]), floor = median(draws["web_floor.html"]);
console.log(`first draw, median of ${rounds}: page ${game.toFixed(1)} ms, floor ${floor.toFixed(1)} ms, ` +
            `ratio ${(game / floor).toFixed(2)} (1.5 allowed); the module ready for play at ` +
            `${median(playable).toFixed(1)} ms`);
const ratios = draws["index.html"].map((drawn, round) => drawn / draws["web_floor.html"][round]).sort((a, b) => a - b);
console.log(`  the ratio round by round: ${ratios[0].toFixed(2)} to ${ratios[ratios.length - 1].toFixed(2)}`);

// A move: the click's handling (the rules' move and the changed cells),
// then the rendering of the frame that shows it, up to its paint.
{
    const { page, context } = await Open("index.html#seed=5");
    await page.evaluate(Drawn);
    await page.click("#levelwahl input", { clickCount: 3 });
    await page.keyboard.type("8");
    await page.click("#Start");
    const times = await page.evaluate(async () => {
        const arrows = [...document.querySelectorAll(".arrow")];
        const times = [];
        for (let move = 0; move < 60; ++move) {
            const drawn = await new Promise(resolve => requestAnimationFrame(() => {
                const before = performance.now();
                arrows[move % arrows.length].click();
                const handled = performance.now();
                // The next frame renders the change; a task queued in its
                // animation callback runs once that frame is painted.
                requestAnimationFrame(() => {
                    const rendering = performance.now();
                    setTimeout(() => resolve({ handled: handled - before,
                                               rendered: performance.now() - rendering }));
                });
            }));
            times.push(drawn.handled + drawn.rendered);
        }
        return times;
    });
    await context.close();
    console.log(`a move, its handling and the rendering of its frame, over ${times.length} moves: median ` +
                `${median(times).toFixed(2)} ms, slowest ${Math.max(...times).toFixed(2)} ms (a 60 Hz frame: 16.7 ms)`);
}
// The first hint of a level asked at once after its start, in the page:
// from the key to the hint shown, while the worker builds the level's
// tables, and the page's longest task meanwhile (the browser reports only
// those over 50 ms). A fresh page each round, so that each builds them.
{
    const hintRounds = 5;
    console.log(`the first hint of a level pressed at once after Start, in the page, ${hintRounds} rounds:`);
    for (const level of [8, 9, 10, 11, 12]) {
        const waits = [], longest = [];
        for (let round = 1; round <= hintRounds; ++round) {
            const { page, context } = await Open(`index.html#seed=${round}`);
            await page.waitForSelector("body[data-ready]");
            await page.evaluate(() => {
                window.longTasks = [0];
                new PerformanceObserver(list => longTasks.push(...list.getEntries().map(task => task.duration)))
                    .observe({ type: "longtask" });
                addEventListener("keydown", event => { if (event.key === "h") window.asked = performance.now(); },
                                 true);
                new MutationObserver(() => { window.shown = performance.now(); })
                    .observe(document.getElementById("announcement"), { childList: true });
            });
            await page.click("#levelwahl input", { clickCount: 3 });
            await page.keyboard.type(String(level));
            await page.click("#Start");
            await page.keyboard.press("h");
            await page.waitForFunction(() => window.shown);
            const { wait, task } = await page.evaluate(() => ({ wait: shown - asked, task: Math.max(...longTasks) }));
            waits.push(wait);
            longest.push(task);
            await context.close();
        }
        const round = values => values.map(value => Math.round(value));
        console.log(`  level ${level}: the hint after ${round(waits).join(", ")} ms (median ` +
                    `${median(waits).toFixed(0)}); the longest task ${round(longest).join(", ")} ms (0: none over 50)`);
    }
}
await browser.close();

// The hint: the same benchmark, native and as WebAssembly in node's engine.
// Its table's columns by their heading; a level whose deals have no known
// fewest moves leaves out a cell on the left, so a column is counted from
// the right.
function Columns(output, headings) {
    const cells = line => line.split("|").slice(1, -1).map(cell => cell.trim());
    const lines = output.split("\n");
    const heading = cells(lines.find(line => line.startsWith("| level |")));
    const fromRight = headings.map(name => {
        const index = heading.indexOf(name);
        if (index < 0) throw new Error(`the hint benchmark has no column "${name}"`);
        return heading.length - index;
    });
    return lines.filter(line => /^\| \d+ \|/.test(line)).map(cells)
        .map(row => fromRight.map(place => Number(row[row.length - place].split(" ")[0])));
}
const headings = ["first hint, median", "first hint asked as the level starts, wall clock"];
const deals = "200";
const native = Columns(execFileSync(nativeBench, [deals]).toString(), headings);
const wasm = Columns(execFileSync(process.execPath, [wasmBench, deals]).toString(), headings);
const sum = (rows, column) => rows.reduce((total, row) => total + row[column], 0);
headings.forEach((heading, column) => {
    console.log(`${heading}, by level, native / WebAssembly (ms):`);
    native.forEach((row, level) => console.log(`  level ${level + 1}: ${row[column].toFixed(2)} / ` +
                                               `${wasm[level][column].toFixed(2)}`));
    console.log(`  all levels: ${sum(native, column).toFixed(2)} / ${sum(wasm, column).toFixed(2)} ms, ratio ` +
                `${(sum(wasm, column) / sum(native, column)).toFixed(2)} (2 allowed)`);
});
