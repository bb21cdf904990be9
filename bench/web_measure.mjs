// The web page's figures, each measured in one run in Debian's headless
// Chromium: what the page weighs over the wire, its first draw against a
// floor page, a move's repaint, and, from the hint benchmark compiled to
// WebAssembly, the hint against its native time.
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
    const opened = performance.now();
    await page.goto(address + file);
    return { page, context, fetched, opened };
}

// The page drawn: its markup read, every picture, the background and the
// fonts in, then a frame painted. The board is in the page's markup, so it
// is drawn without waiting for the scripts and the module.
const Drawn = () => new Promise(resolve => {
    const check = async () => {
        const ready = document.readyState !== "loading" && document.fonts.status === "loaded" &&
            [...document.images].every(image => image.complete) &&
            performance.getEntriesByType("resource").some(entry => /background(@2x)?\.jpg$/.test(entry.name));
        if (!ready) return requestAnimationFrame(check);
        await Promise.all([...document.images].map(image => image.decode().catch(() => {})));
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
    };
    check();
});

// Weight: every file the page fetched, as gzip -9 sends it.
for (const scale of [1, 2]) {
    const { page, context, fetched } = await Open("index.html", scale);
    await page.evaluate(Drawn);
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
await browser.close();

// The hint: the same benchmark, native and as WebAssembly in node's engine.
const firstHints = output => output.split("\n").filter(line => /^\| \d+ \|/.test(line))
    .map(line => Number(line.split("|")[6].trim().split(" ")[0]));
const deals = "200";
const native = firstHints(execFileSync(nativeBench, [deals]).toString());
const wasm = firstHints(execFileSync(process.execPath, [wasmBench, deals]).toString());
const sum = values => values.reduce((a, b) => a + b, 0);
console.log(`first hint of a deal, median by level, native / WebAssembly (ms):`);
native.forEach((ms, index) => console.log(`  level ${index + 1}: ${ms.toFixed(2)} / ${wasm[index].toFixed(2)}`));
console.log(`all levels: ${sum(native).toFixed(2)} / ${sum(wasm).toFixed(2)} ms, ratio ` +
            `${(sum(wasm) / sum(native)).toFixed(2)} (2 allowed)`);
