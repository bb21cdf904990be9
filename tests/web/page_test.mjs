// The page in Debian's headless Chromium, driven by the DevTools protocol
// through puppeteer-core: played as a player plays it, by clicks and keys,
// and read back from the screen, the accessibility tree and the state.
// node --test page_test.mjs, with KUBRIN_PAGE the page's address.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

import { Launch, PieceCounts } from "./browser.mjs";
import { PublishedFiles } from "./served.mjs";

const address = process.env.KUBRIN_PAGE;
const folder = process.env.KUBRIN_FOLDER;
const source = new URL("../..", import.meta.url).pathname;
const levelBoxCases = JSON.parse(readFileSync(`${source}/tests/support/level_box_cases.json`)).cases;

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser.close(); });

// A fresh page, watched: every console error, failed or outside request
// and uncaught error fails the test that opened it.
async function Open({ seed = 0, width = 772, height = 462, scale = 1, language } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const problems = [];
    const requests = [];
    page.on("console", message => { if (message.type() === "error") problems.push(`console: ${message.text()}`); });
    page.on("pageerror", error => problems.push(`error: ${error.message}`));
    page.on("requestfailed", request => problems.push(`failed: ${request.url()}`));
    page.on("request", request => {
        requests.push(request.url());
        if (!request.url().startsWith(address)) problems.push(`outside the page's folder: ${request.url()}`);
    });
    if (language) {
        await page.setExtraHTTPHeaders({ "Accept-Language": language });
        await page.evaluateOnNewDocument(spoken => {
            Object.defineProperty(navigator, "languages", { get: () => [spoken] });
            Object.defineProperty(navigator, "language", { get: () => spoken });
            // How the texts look before the module has run.
            addEventListener("DOMContentLoaded", () => {
                const start = document.getElementById("Start");
                window.beforeTheModule = { text: start.textContent, shown: getComputedStyle(start).visibility };
            });
        }, language);
    }
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    await page.goto(`${address}index.html${seed ? `#seed=${seed}` : ""}`);
    await page.waitForSelector("body[data-ready]");
    await page.evaluate(() => document.fonts.ready);
    const close = async () => {
        await context.close();
        assert.deepEqual(problems, []);
    };
    return { page, problems, requests, close };
}

const Text = (page, selector) => page.$eval(selector, element => element.textContent);
const Shown = (page, selector) => page.$eval(selector, element => !element.hidden);
const Cells = page => page.$$eval(".cell", cells => cells.map(cell => cell.dataset.picture));
const Level = page => page.evaluate(() => Module.game.Level());

async function WithControl(page, key) {
    await page.keyboard.down("Control");
    await page.keyboard.press(key);
    await page.keyboard.up("Control");
}

async function ChooseLevel(page, level) {
    await page.click("#levelwahl input", { clickCount: 3 });
    await page.keyboard.type(String(level));
}

async function StartLevel(page, level) {
    await ChooseLevel(page, level);
    await page.click("#Start");
}

// H, then Return on the arrow the hint put the focus on, until the level is
// complete; the number of moves it took.
async function PlayHints(page) {
    for (let moves = 1; moves <= 60; ++moves) {
        await page.keyboard.press("h");
        await page.keyboard.press("Enter");
        if (await Shown(page, "#LabelGewonnen")) return moves;
    }
    assert.fail("the hints did not complete the level");
}

describe("the page", () => {
    test("loads without an error and looks like the window", async () => {
        const { page, close } = await Open();
        assert.equal(await Text(page, "#Start"), "Start Level");
        assert.equal(await Text(page, "#Labellevel"), "LEVEL: ");
        assert.equal(await page.$eval("#levelwahl input", input => input.value), "1");
        assert.equal(await page.evaluate(() => document.activeElement.id), "Start");
        assert.equal((await page.$$(".arrow")).length, 16);
        assert.equal((await page.$$(".cell")).length, 25);
        const box = await page.$eval("#Form1", form => form.getBoundingClientRect().toJSON());
        assert.deepEqual([box.width, box.height], [772, 462]);
        await close();
    });

    test("Start deals the level's pieces, seen on the screen", async () => {
        const { page, close } = await Open();
        assert.deepEqual(await PieceCounts(page), { triangle: 0, rectangle: 0, circle: 0, empty: 25 });
        for (const [level, counts] of [[1, { triangle: 4, rectangle: 0, circle: 0, empty: 21 }],
                                       [8, { triangle: 4, rectangle: 4, circle: 5, empty: 12 }]]) {
            await StartLevel(page, level);
            assert.deepEqual(await PieceCounts(page), counts, `level ${level}`);
        }
        await close();
    });

    test("an arrow and its border cell make the same move", async () => {
        const moved = [];
        for (const control of ["#ImageO2", "#Image02", "#ImageLU", "#Image40"]) {
            const { page, close } = await Open({ seed: 7 });
            await StartLevel(page, 8);
            const dealt = await Cells(page);
            await page.click(control);
            moved.push({ control, dealt, after: await Cells(page) });
            await close();
        }
        for (const [arrow, cell] of [[moved[0], moved[1]], [moved[2], moved[3]]]) {
            assert.deepEqual(arrow.dealt, cell.dealt, "the same deal");
            assert.notDeepEqual(arrow.after, arrow.dealt, `${arrow.control} moves`);
            assert.deepEqual(cell.after, arrow.after, `${cell.control} makes the move of ${arrow.control}`);
        }
        // Column 3 up: each of its cells takes the piece below it.
        const [{ dealt, after: shifted }] = moved;
        for (let row = 0; row < 5; ++row) assert.equal(shifted[row * 5 + 2], dealt[((row + 1) % 5) * 5 + 2]);
    });

    test("an inner cell makes no move", async () => {
        const { page, close } = await Open({ seed: 3 });
        await StartLevel(page, 8);
        const dealt = await Cells(page);
        await page.click("#Image22");
        assert.deepEqual(await Cells(page), dealt);
        await close();
    });

    test("a level won by clicks completes and selects the next", async () => {
        const { page, close } = await Open({ seed: 11 });
        await StartLevel(page, 1);
        // The hint names the arrow; the mouse clicks it.
        for (let moves = 0; !(await Shown(page, "#LabelGewonnen")); ++moves) {
            assert.ok(moves < 30, "the level ends");
            await page.keyboard.press("h");
            const arrow = await page.evaluate(() => document.activeElement.id);
            assert.match(arrow, /^Image[LROU]/);
            await page.click(`#${arrow}`);
        }
        assert.equal(await Text(page, "#LabelGewonnen"), "Level 1 completed ");
        assert.equal(await Shown(page, "#Labelvier"), true);
        assert.equal(await page.$eval("#levelwahl input", input => input.value), "2");
        assert.equal(await Level(page), 2);
        await close();
    });

    test("the clock ticks, and level 12 runs out", async () => {
        const { page, close } = await Open({ seed: 5 });
        await StartLevel(page, 12);
        // As in the window, a start leaves the time label alone until the first tick.
        assert.equal(await Text(page, "#LabelTime"), "Rest: 00:00 ");
        await page.waitForFunction(() => document.getElementById("LabelTime").textContent === "Rest: 00:59 ",
                                   { timeout: 2500 });
        await page.waitForFunction(() => document.getElementById("LabelTime").textContent === "Rest: 00:58 ",
                                   { timeout: 2500 });
        // The rest of the minute in virtual time, which runs the page's timers at once.
        const session = await page.createCDPSession();
        await session.send("Emulation.setVirtualTimePolicy", { policy: "advance", budget: 60000 });
        await page.waitForFunction(() => document.getElementById("LabelTime").textContent === "You loose ! ",
                                   { timeout: 20000 });
        await close();
    });

    test("the level box takes the same typed sequences as the window's", async () => {
        const { page, close } = await Open();
        const keys = { "<": "Backspace", "\n": "Enter", v: "ArrowDown" };
        for (const c of levelBoxCases) {
            await page.reload();
            await page.waitForSelector("body[data-ready]");
            // The player clicks into the box, behind its "1".
            await page.click("#levelwahl input", { offset: { x: 30, y: 12 } });
            for (const key of c.keys) {
                if (key === "*") await WithControl(page, "a");
                else if (keys[key]) await page.keyboard.press(keys[key]);
                else await page.keyboard.type(key);
            }
            const box = await page.$eval("#levelwahl input", input => ({
                text: input.value,
                selected: input.value.slice(input.selectionStart, input.selectionEnd),
                current: [...document.querySelectorAll("[role=option]")]
                             .findIndex(item => item.getAttribute("aria-selected") === "true"),
            }));
            assert.deepEqual({ level: await Level(page), text: box.text, selected: box.selected },
                             { level: c.level, text: c.text, selected: c.selected }, c.name);
            if (/^\d+$/.test(box.text)) assert.equal(box.current, Number(box.text) - 1, `${c.name}: current item`);
        }
        await close();
    });

    test("an item picked from the list is the choice", async () => {
        const { page, close } = await Open();
        await page.click("#levelwahl .drop");
        await page.click("[role=option]:nth-child(9)");
        assert.equal(await page.$eval("#levelwahl input", input => input.value), "9");
        assert.equal(await Level(page), 9);
        await close();
    });

    for (const level of [1, 8]) {
        test(`H then Return wins level ${level}`, async () => {
            const { page, close } = await Open({ seed: 20 + level });
            await StartLevel(page, level);
            const moves = await PlayHints(page);
            assert.ok(moves >= 1);
            assert.equal(await Text(page, "#LabelGewonnen"), `Level ${level} completed `);
            assert.equal(await Level(page), level + 1);
            await close();
        });
    }

    test("the keyboard: Tab ring, cursor keys round the board, F2", async () => {
        const { page, close } = await Open({ seed: 2 });
        const focused = () => page.evaluate(() => document.activeElement.id);
        await page.keyboard.press("Tab");
        assert.equal(await focused(), "ImageLO", "after Start, the top left arrow");
        await page.keyboard.press("ArrowRight");
        assert.equal(await focused(), "ImageO1");
        await page.keyboard.press("ArrowLeft");
        await page.keyboard.press("ArrowDown");
        assert.equal(await focused(), "ImageL1");
        await page.keyboard.press("ArrowLeft");
        assert.equal(await focused(), "ImageL1", "nothing lies to the left");
        await page.keyboard.press("F2");
        assert.equal(await PieceCounts(page).then(counts => counts.triangle), 4);
        await page.keyboard.press("ArrowUp");
        const before = await Cells(page);
        await page.keyboard.press(" ");
        assert.notDeepEqual(await Cells(page), before, "Space on the focused arrow moves");
        await close();
    });

    test("a screen reader finds named buttons and cells, and hears the hint", async () => {
        const { page, close } = await Open({ seed: 4 });
        const tree = await page.accessibility.snapshot({ interestingOnly: false });
        const names = [];
        const walk = node => { names.push(`${node.role}: ${node.name}`); (node.children || []).forEach(walk); };
        walk(tree);
        for (const expected of ["button: Start Level", "button: Rotate column 3 up",
                                "button: Rotate the main diagonal toward the top left", "grid: Board",
                                "gridcell: Row 1, column 1: empty", "combobox: Level", "link: kubrin.html"])
            assert.ok(names.includes(expected), expected);
        await StartLevel(page, 1);
        // Each cell says where it is and the piece it shows, after the deal too.
        const cells = await page.$$eval(".cell", shown => shown.map(cell => ({
            name: cell.getAttribute("aria-label"), row: Number(cell.dataset.row), column: Number(cell.dataset.column),
            picture: cell.dataset.picture })));
        for (const cell of cells)
            assert.equal(cell.name, `Row ${cell.row + 1}, column ${cell.column + 1}: ${cell.picture}`);
        assert.equal(cells.filter(cell => cell.picture === "triangle").length, 4);
        await WithControl(page, "h");
        const announced = await Text(page, "#announcement");
        assert.match(announced, /^Hint: rotate /);
        const focus = await page.evaluate(() => document.activeElement.getAttribute("aria-description"));
        assert.equal(focus, announced);
        await close();
    });

    test("German texts when the browser speaks German", async () => {
        const { page, close } = await Open({ language: "de-DE" });
        const german = text => execFileSync("gettext", ["-d", "default", text], {
            env: { ...process.env, TEXTDOMAINDIR: process.env.KUBRIN_LOCALE, LANGUAGE: "de", LC_ALL: "C.UTF-8" },
        }).toString();
        for (const [selector, english] of [["#Start", "Start Level"], ["#Label1", "Allowed directions : "],
                                           ["#Labelwsd", "all directions"]]) {
            const translated = german(english);
            assert.notEqual(translated, english, "the catalog translates it");
            assert.equal(await Text(page, selector), translated);
        }
        assert.deepEqual(await page.evaluate(() => window.beforeTheModule), { text: "Start Level", shown: "hidden" },
                         "the markup's English is not seen");
        assert.equal(await page.$eval("#Start", start => getComputedStyle(start).visibility), "visible");
        assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
        assert.equal(await page.$eval("#LabelTovin", link => link.getAttribute("href")), "help/de/kubrin.html");
        await close();
    });

    test("2x pictures where the screen is twice as dense", async () => {
        const { page, requests, close } = await Open({ scale: 2 });
        // The board, its cells and the arrows, each drawn from the sheet.
        const pictures = await page.$$eval("[data-picture]", shown => shown.map(picture =>
            getComputedStyle(picture).backgroundImage));
        assert.equal(pictures.length, 42);
        for (const picture of pictures) assert.match(picture, /pictures\/sheet/);
        // Each named after its content: pictures/sheet@2x.1a2b3c4d.png.
        await page.waitForFunction(() => [/background@2x\.\w+\.jpg$/, /sheet@2x\.\w+\.png$/].every(name =>
            performance.getEntriesByType("resource").some(entry => name.test(entry.name))));
        assert.ok(!requests.some(url => /pictures\/[a-z-]+\.[0-9a-f]{8}\.(png|jpg)$/.test(url)), "no 1x picture fetched");
        await close();
    });

    test("a small window shows all of the page", async () => {
        const { page, close } = await Open({ width: 400, height: 320 });
        const outside = await page.evaluate(() => [...document.querySelectorAll("#Form1 > *, .cell")]
            .filter(element => element.id !== "ImageBackground" && !element.hidden && element.offsetParent)
            .map(element => ({ id: element.id, box: element.getBoundingClientRect() }))
            .filter(({ box }) => box.left < 0 || box.top < 0 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5)
            .map(({ id }) => id));
        assert.deepEqual(outside, []);
        const form = await page.$eval("#Form1", form => form.getBoundingClientRect().toJSON());
        assert.ok(Math.abs(form.width / form.height - 772 / 462) < 0.01, "scaled, not cut");
        await close();
    });

    test("nothing is written and nothing is remembered but the page's own files", async () => {
        const { page, close } = await Open({ seed: 9 });
        // What the service worker keeps, once it has kept it: each cache's files.
        const cached = () => page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            const kept = {};
            for (const name of await caches.keys())
                kept[name] = (await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname);
            return kept;
        });
        const before = await cached();
        await StartLevel(page, 3);
        await page.keyboard.press("h");
        await page.keyboard.press("Enter");
        const kept = await page.evaluate(async () => ({
            cookies: document.cookie,
            local: localStorage.length,
            session: sessionStorage.length,
            databases: (await indexedDB.databases()).length,
        }));
        assert.deepEqual(kept, { cookies: "", local: 0, session: 0, databases: 0 });
        assert.deepEqual(await cached(), before, "play adds nothing to the cache");
        const [name, ...others] = Object.keys(before);
        assert.deepEqual(others, [], "one cache");
        const files = PublishedFiles(folder).filter(file => file !== "kubrin_service_worker.js");
        assert.deepEqual(before[name].map(path => path.slice(1)).sort(), files, "the folder's files, no more");
        await close();
    });
});
