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
// The first hints of fixed deals, as the rules' suite finds them natively.
const hintMoves = readFileSync(`${source}/tests/support/hint-moves.tsv`, "utf8").split("\n")
    .filter(line => line && !line.startsWith("#") && !line.startsWith("level"))
    .map(line => line.split("\t"))
    .map(([level, seed, board, column, row]) => ({ level: Number(level), seed: Number(seed), board, column, row }));

let browser;
before(async () => { browser = await Launch(); });
after(async () => { await browser.close(); });

// A fresh page, watched: every console error, failed or outside request
// and uncaught error fails the test that opened it. A phone's browser
// (mobile) lays the page out as a phone does and is played by touch;
// beforeLoad(page) prepares the page before it loads; hash: the address's
// fragment in place of the seed's. The file named hold is held back until
// release().
async function Open({ seed = 0, hash, width = 772, height = 462, scale = 1, mobile = false, language, beforeLoad,
                      hold } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const problems = [];
    const requests = [];
    // Paused by the DevTools protocol itself: puppeteer's own request
    // interception loses a worker's requests now and then.
    const held = [];
    const session = hold && await page.createCDPSession();
    if (hold) {
        // The page's hint worker, where a test listens to its answers too.
        await page.evaluateOnNewDocument(() => {
            const PageWorker = Worker;
            window.Worker = class extends PageWorker {
                constructor(...from) {
                    super(...from);
                    window.hintWorker = this;
                }
            };
        });
        session.on("Fetch.requestPaused", event => held.push(event.requestId));
        await session.send("Fetch.enable", { patterns: [{ urlPattern: `*/${hold}` }] });
    }
    const release = async () => {
        for (let wait = 0; !held.length; wait += 50) {
            assert.ok(wait < 30000, `${hold} was never asked for`);
            await new Promise(resolve => setTimeout(resolve, 50));
        }
        for (const requestId of held.splice(0)) await session.send("Fetch.continueRequest", { requestId });
        await session.send("Fetch.disable");
    };
    const warnings = [];
    page.on("console", message => {
        if (message.type() === "error") problems.push(`console: ${message.text()}`);
        if (message.type() === "warn") warnings.push(message.text());
    });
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
    if (beforeLoad) await beforeLoad(page);
    await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: mobile, hasTouch: mobile });
    const fragment = hash ?? (seed ? `seed=${seed}` : "");
    await page.goto(`${address}index.html${fragment ? `#${fragment}` : ""}`);
    await page.waitForSelector("body[data-ready]");
    await page.evaluate(() => document.fonts.ready);
    const close = async () => {
        await context.close();
        assert.deepEqual(problems, []);
    };
    return { page, problems, requests, warnings, release, close };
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

// H, or the keys given, and the hint once the worker has answered it: the
// arrow it put the focus on.
async function AskHint(page, ask = () => page.keyboard.press("h")) {
    await ask();
    await page.waitForFunction(() => document.activeElement.hasAttribute("aria-description"));
    return page.evaluate(() => document.activeElement.id);
}

// H, then Return on the arrow the hint put the focus on, until the level is
// complete; the number of moves it took.
async function PlayHints(page) {
    for (let moves = 1; moves <= 60; ++moves) {
        await AskHint(page);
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

    test("an inner cell checks nothing either, as in the window", async () => {
        // Seed 2044 deals level 1's triangles lined up already: only a move's check sees it.
        const { page, close } = await Open({ seed: 2044 });
        await StartLevel(page, 1);
        const dealt = await Cells(page);
        for (const inner of ["#Image11", "#Image22", "#Image33", "#Image13"]) await page.click(inner);
        assert.equal(await Shown(page, "#Labelvier"), false);
        assert.equal(await Shown(page, "#LabelGewonnen"), false);
        assert.equal(await Level(page), 1);
        // Five turns of a column put the deal back, and the check after the last one completes it.
        for (let turn = 1; turn <= 5; ++turn) {
            assert.equal(await Shown(page, "#LabelGewonnen"), false, `before turn ${turn}`);
            await page.click("#ImageO2");
        }
        assert.deepEqual(await Cells(page), dealt);
        assert.equal(await Shown(page, "#LabelGewonnen"), true);
        await close();
    });

    test("a level won by clicks completes and selects the next", async () => {
        const { page, close } = await Open({ seed: 11 });
        await StartLevel(page, 1);
        // The hint names the arrow; the mouse clicks it.
        for (let moves = 0; !(await Shown(page, "#LabelGewonnen")); ++moves) {
            assert.ok(moves < 30, "the level ends");
            const arrow = await AskHint(page);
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

    test("the cursor keys go round the ring as in the window, and nowhere across it", async () => {
        const { page, close } = await Open({ seed: 2 });
        const focused = () => page.evaluate(() => document.activeElement.id);
        // Clockwise from the top left: along the top, down the right side,
        // back along the bottom and up the left side.
        const ring = ["ImageLO", "ImageO1", "ImageO2", "ImageO3", "ImageRO", "ImageR1", "ImageR2", "ImageR3",
                      "ImageRU", "ImageU3", "ImageU2", "ImageU1", "ImageLU", "ImageL3", "ImageL2", "ImageL1"];
        const clockwise = ["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp"];
        const back = ["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"];
        await page.focus("#ImageLO");
        for (let place = 0; place < 16; ++place) {
            await page.keyboard.press(clockwise[Math.floor(place / 4)]);
            assert.equal(await focused(), ring[(place + 1) % 16], `clockwise from ${ring[place]}`);
        }
        for (let place = 16; place > 0; --place) {
            await page.keyboard.press(back[Math.floor((place - 1) / 4)]);
            assert.equal(await focused(), ring[place - 1], `back from ${ring[place % 16]}`);
        }
        for (const [arrow, key] of [["ImageO2", "ArrowUp"], ["ImageO2", "ArrowDown"], ["ImageR2", "ArrowRight"],
                                    ["ImageU2", "ArrowDown"], ["ImageLO", "ArrowLeft"], ["ImageLO", "ArrowUp"]]) {
            await page.focus(`#${arrow}`);
            await page.keyboard.press(key);
            assert.equal(await focused(), arrow, `${key} from ${arrow}`);
        }
        await close();
    });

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
        const walk = node => {
            names.push(`${node.role}${node.level ? ` ${node.level}` : ""}: ${node.name}`);
            (node.children || []).forEach(walk);
        };
        walk(tree);
        for (const expected of ["heading 1: Kubrin", "button: Start Level", "button: Rotate column 3 up",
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
        await AskHint(page, () => WithControl(page, "h"));
        const announced = await Text(page, "#announcement");
        assert.match(announced, /^Hint: rotate /);
        const focus = await page.evaluate(() => document.activeElement.getAttribute("aria-description"));
        assert.equal(focus, announced);
        await close();
    });

    test("Ctrl+Z takes the moves back and says each; Ctrl+R and Shift+F2 deal the same again", async () => {
        const { page, close } = await Open({ seed: 6 });
        await StartLevel(page, 8);
        const dealt = await Cells(page);
        await page.click("#ImageO2");
        const afterOne = await Cells(page);
        await page.click("#Image20");  // the border cell of ImageL2
        await WithControl(page, "z");
        assert.deepEqual(await Cells(page), afterOne);
        assert.equal(await Text(page, "#announcement"), "Taken back: Rotate row 3 left");
        assert.equal(await page.evaluate(() => document.activeElement.id), "ImageL2");
        assert.equal(await page.$eval("#ImageL2", arrow => arrow.getAttribute("aria-description")),
                     "Taken back: Rotate row 3 left");
        await WithControl(page, "z");
        assert.deepEqual(await Cells(page), dealt);
        assert.equal(await page.evaluate(() => document.activeElement.id), "ImageO2");
        await WithControl(page, "z");
        assert.deepEqual(await Cells(page), dealt, "nothing before the deal");
        await page.keyboard.press("Enter");
        assert.deepEqual(await Cells(page), afterOne, "Return on the arrow plays the move again");

        await page.evaluate(() => { window.notReloaded = true; });
        const restarts = [() => WithControl(page, "r"), async () => {
            await page.keyboard.down("Shift");
            await page.keyboard.press("F2");
            await page.keyboard.up("Shift");
        }];
        for (const restart of restarts) {
            for (let tick = 0; tick < 5; ++tick) await page.evaluate(() => Module.game.Timer1Timer());
            await page.click("#ImageU3");
            await restart();
            assert.deepEqual(await Cells(page), dealt);
            // The page's own clock may have ticked once since.
            assert.ok(await page.evaluate(() => Module.game.Ticks()) <= 1, "the clock as Start sets it");
        }
        assert.equal(await page.evaluate(() => window.notReloaded), true, "Ctrl+R is the page's");
        await close();
    });

    test("Ctrl+R before any start asks the worker nothing, so the hints asked after it come", async () => {
        const { page, release, close } = await Open({ seed: 6, hold: "kubrin_hints.*.wasm" });
        await WithControl(page, "r");
        assert.deepEqual(await Cells(page), Array(25).fill("empty"), "no deal before a start");
        await StartLevel(page, 8);
        await page.keyboard.press("h");
        await release();
        assert.match(await AskHint(page, () => {}), /^Image/);
        await close();
    });

    test("the address names the deal, and a page opened at it deals it at the first Start", async () => {
        const first = await Open({ seed: 8 });
        const length = await first.page.evaluate(() => history.length);
        await StartLevel(first.page, 8);
        await StartLevel(first.page, 10);
        const hash = await first.page.evaluate(() => location.hash);
        assert.match(hash, /^#10-[A-Za-z0-9_-]{10}$/);
        assert.equal(await first.page.evaluate(() => history.length), length, "no entry for each start");
        const dealt = await Cells(first.page);
        await first.close();

        const { page, close } = await Open({ hash: hash.slice(1) });
        assert.equal(await page.$eval("#levelwahl input", input => input.value), "10", "the deal's level chosen");
        await page.click("#Start");
        assert.deepEqual(await Cells(page), dealt);
        assert.equal(await Text(page, "#Labelwsd"), "only top to bottom!     ", "level 10's directions");
        await page.click("#Start");
        assert.notDeepEqual(await Cells(page), dealt, "later starts deal anew");
        assert.notEqual(await page.evaluate(() => location.hash), hash);
        await close();
    });

    test("a damaged code in the address is refused in one console line and fixes no deal", async () => {
        const good = (await (async () => {
            const { page, close } = await Open({ seed: 8 });
            await page.click("#Start");
            const code = await page.evaluate(() => location.hash.slice(1));
            await close();
            return code;
        })());
        const mistyped = good.slice(0, 4) + (good[4] === "A" ? "B" : "A") + good.slice(5);
        for (const code of [mistyped, "13-AAAAAAAAAA", "1-AAAA", "1-AAAAAAAAA%3C", "1-AAAAAAAAAA"]) {
            const { page, warnings, close } = await Open({ hash: code });
            assert.equal(warnings.length, 1, code);
            assert.match(warnings[0], new RegExp(`^Kubrin: no deal in "${code.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}": `));
            assert.equal(await page.$eval("#levelwahl input", input => input.value), "1");
            await page.click("#Start");
            assert.deepEqual(await PieceCounts(page), { triangle: 4, rectangle: 0, circle: 0, empty: 21 }, code);
            await close();
        }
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

    // The window drawn larger than its size takes the 2x pictures, on a
    // screen twice as dense or on one larger than the window; else the 1x.
    for (const { width, height, scale, dense } of [{ width: 772, height: 462, scale: 2, dense: true },
                                                   { width: 1920, height: 1080, scale: 1, dense: true },
                                                   { width: 772, height: 462, scale: 1, dense: false },
                                                   { width: 360, height: 640, scale: 1, dense: false }]) {
        test(`${dense ? "2x" : "1x"} pictures at ${width} by ${height}, density ${scale}`, async () => {
            const { page, requests, close } = await Open({ width, height, scale });
            // The board, its cells and the arrows, each drawn from the sheet.
            const pictures = await page.$$eval("[data-picture]", shown => shown.map(picture =>
                getComputedStyle(picture).backgroundImage));
            assert.equal(pictures.length, 42);
            for (const picture of pictures) assert.match(picture, /pictures\/sheet/);
            // Each named after its content: pictures/sheet@2x.1a2b3c4d.webp.
            const names = dense ? ["background@2x", "sheet@2x"] : ["background", "sheet"];
            await page.waitForFunction(names => names.every(name => performance.getEntriesByType("resource")
                .some(entry => new RegExp(`/${name}\\.[0-9a-f]{8}\\.webp$`).test(entry.name))), {}, names);
            const other = dense ? /pictures\/[a-z-]+\.[0-9a-f]{8}\.webp$/ : /pictures\/[a-z-]+@2x\.[0-9a-f]{8}\.webp$/;
            assert.deepEqual(requests.filter(url => other.test(url)), [], "no picture of the other density fetched");
            await close();
        });
    }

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
        await AskHint(page);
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

// Screens from a small phone to a large monitor, upright and on their
// sides; the phones' browsers as a phone lays out a page.
const Screens = [
    { width: 320, height: 480, scale: 2, mobile: true },
    { width: 480, height: 320, scale: 2, mobile: true },
    { width: 360, height: 640, scale: 3, mobile: true },
    { width: 640, height: 360, scale: 3, mobile: true },
    { width: 412, height: 823, scale: 1.75, mobile: true },
    { width: 768, height: 1024, scale: 2, mobile: true },
    { width: 400, height: 320 },
    { width: 772, height: 462 },
    { width: 1280, height: 720 },
    { width: 1350, height: 940 },
    { width: 1920, height: 1080 },
    { width: 3840, height: 2160 },
];
const Named = ({ width, height, mobile }) => `${width} by ${height}${mobile ? ", mobile" : ""}`;

// The window and each of its controls inside a screen of width by height,
// which is what the player sees, whatever the page thinks its width is;
// the window as large as the screen lets it be, in its own proportions,
// in the middle.
async function AssertFits(page, { width, height }) {
    const boxes = await page.evaluate(() => [...document.querySelectorAll("#Form1, #Form1 > *, .cell")]
        .filter(element => element.offsetParent)
        .map(element => ({ id: element.id, box: element.getBoundingClientRect().toJSON() })));
    const outside = boxes.filter(({ box }) => box.left < -0.5 || box.top < -0.5 || box.right > width + 0.5 ||
                                              box.bottom > height + 0.5).map(({ id }) => id);
    assert.deepEqual(outside, [], "outside the screen");
    const form = boxes.find(({ id }) => id === "Form1").box;
    assert.ok(Math.abs(form.width / form.height - 772 / 462) < 0.01, "scaled, not cut");
    assert.ok(Math.abs(form.width - width) < 0.5 || Math.abs(form.height - height) < 0.5,
              `as large as the screen lets it be: ${form.width} by ${form.height}`);
    assert.ok(Math.abs(form.left - (width - form.right)) < 1 && Math.abs(form.top - (height - form.bottom)) < 1,
              "in the middle");
}

// A finger's tap in the middle of the control, which has to be on the screen.
async function Tap(page, selector) {
    const box = await (await page.$(selector)).boundingBox();
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    const screen = page.viewport();
    assert.ok(x >= 0 && y >= 0 && x <= screen.width && y <= screen.height, `${selector} on the screen`);
    await page.touchscreen.tap(x, y);
}

// Watches from the page's start where the window stands at each frame
// until the page is ready to play, and the layout's shifts.
function WatchFrames() {
    window.shifts = [];
    new PerformanceObserver(list => window.shifts.push(...list.getEntries().map(entry => entry.value)))
        .observe({ type: "layout-shift", buffered: true });
    window.placesSeen = [];
    const frame = () => {
        const form = document.getElementById("Form1");
        if (form) window.placesSeen.push(form.getBoundingClientRect().toJSON());
        if (!document.body || !document.body.dataset.ready) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

describe("the page on every screen", () => {
    for (const screen of Screens) {
        test(`the whole window on ${Named(screen)}`, async () => {
            const { page, close } = await Open(screen);
            await AssertFits(page, screen);
            await close();
        });
    }

    test("turning the phone fits the window again", async () => {
        const upright = { width: 360, height: 640, scale: 3, mobile: true };
        const { page, close } = await Open(upright);
        for (const screen of [{ ...upright, width: 640, height: 360 }, upright]) {
            await page.setViewport({ ...screen, deviceScaleFactor: screen.scale, isMobile: true, hasTouch: true });
            // The page hears of its new size at the next frame, before the frame's callbacks.
            await page.waitForFunction(({ width, height }) => document.documentElement.clientWidth === width &&
                                                              document.documentElement.clientHeight === height,
                                       {}, screen);
            await page.evaluate(() => new Promise(resolve => requestAnimationFrame(resolve)));
            await AssertFits(page, screen);
        }
        await close();
    });

    for (const [width, height] of [[360, 640], [640, 360]]) {
        test(`a phone ${width < height ? "upright" : "on its side"} plays by touch`, async () => {
            const { page, close } = await Open({ seed: 7, width, height, scale: 3, mobile: true });
            await Tap(page, "#levelwahl .drop");
            assert.equal(await page.$eval("[role=listbox]", list => list.hidden), false, "the list opens");
            await Tap(page, "[role=option]:nth-child(8)");
            assert.equal(await page.$eval("#levelwahl input", input => input.value), "8");
            assert.equal(await Level(page), 8);
            await Tap(page, "#Start");
            const dealt = await Cells(page);
            assert.equal(dealt.filter(picture => picture !== "empty").length, 13, "level 8 dealt");
            // Each arrow and border cell: a tap makes its move, which four
            // clicks more (five make a line's full turn) take back.
            const controls = await page.$$eval(".arrow, .cell:not(.inner)", shown => shown.map(control => control.id));
            assert.equal(controls.length, 32);
            for (const control of controls) {
                await Tap(page, `#${control}`);
                assert.notDeepEqual(await Cells(page), dealt, `a tap on ${control} moves`);
                for (let click = 0; click < 4; ++click) await page.click(`#${control}`);
                assert.deepEqual(await Cells(page), dealt, `the tap on ${control} made its own move`);
            }
            if (width > height) {
                const small = await page.$$eval(".arrow", arrows => arrows.map(arrow => arrow.getBoundingClientRect())
                    .filter(box => box.width < 24 || box.height < 24).length);
                assert.equal(small, 0, "the arrows at least 24 pixels each way");
            }
            await close();
        });
    }

    for (const screen of [{ width: 412, height: 823, scale: 1.75, mobile: true }, { width: 1350, height: 940 },
                          { width: 360, height: 640, scale: 3, mobile: true }, { width: 1920, height: 1080 }]) {
        test(`the window stands still from the first frame on ${Named(screen)}`, async () => {
            // The module comes only once three frames are drawn, as on a slow
            // network: the window stands where it stays without it.
            const beforeLoad = async page => {
                await page.evaluateOnNewDocument(WatchFrames);
                await page.setRequestInterception(true);
                page.on("request", async request => {
                    if (/\/kubrin\.[0-9a-f]{8}\.js$/.test(request.url()))  // the module's script, named after its content
                        await page.waitForFunction(() => window.placesSeen && window.placesSeen.length >= 3);
                    await request.continue();
                });
            };
            const { page, close } = await Open({ ...screen, beforeLoad });
            const { seen, shifts, final } = await page.evaluate(() => ({
                seen: window.placesSeen, shifts: window.shifts,
                final: document.getElementById("Form1").getBoundingClientRect().toJSON() }));
            assert.ok(seen.length > 0, "frames seen");
            const Rounded = box => [box.left, box.top, box.width, box.height].map(value => value.toFixed(2));
            for (const place of seen) assert.deepEqual(Rounded(place), Rounded(final), "where the window first stood");
            const shifted = shifts.reduce((sum, value) => sum + value, 0);
            assert.ok(shifted < 0.01, `the layout shifted by ${shifted}`);
            await close();
        });
    }
});

// The hint's search runs in a Web Worker: the page's own thread only asks
// and shows, whatever the search costs.
describe("the hint's worker", () => {
    const Time = (page, text) => page.waitForFunction(shown => LabelTime.textContent === shown, {}, text);
    // Every announcement the page makes, as it makes it.
    const Announcements = page => page.evaluate(() => {
        window.announced = [];
        new MutationObserver(() => announced.push(announcement.textContent))
            .observe(announcement, { childList: true, characterData: true, subtree: true });
    });

    test("no task holds the page's thread up at a start, a hint, a move or a tick, on every level", async () => {
        const { page, close } = await Open({ seed: 30 });
        await page.evaluate(() => {
            window.longTasks = [];
            new PerformanceObserver(list => longTasks.push(...list.getEntries().map(task => task.duration)))
                .observe({ type: "longtask" });
        });
        const tasks = [];
        // From the last level down, so that three of the five levels of all
        // three kinds build their tables while the first hint waits.
        for (let level = 12; level >= 1; --level) {
            await ChooseLevel(page, level);
            await page.click("#Start");
            await AskHint(page);
            const shown = await Text(page, "#LabelTime");
            await page.keyboard.press("Enter");
            await page.waitForFunction(text => LabelTime.textContent !== text, {}, shown);
            tasks.push(...(await page.evaluate(() => longTasks.splice(0))).map(ms => `level ${level}: ${ms} ms`));
        }
        assert.deepEqual(tasks, [], "tasks over 50 ms");
        await close();
    });

    test("a hint asked before the worker is ready shows once it answers, the clock ticking meanwhile", async () => {
        const { page, release, close } = await Open({ seed: 12, hold: "kubrin_hints.*.wasm" });
        await StartLevel(page, 1);
        await page.keyboard.press("h");
        await Time(page, "Rest: 04:59 ");
        await Time(page, "Rest: 04:58 ");
        assert.equal(await page.evaluate(() => document.activeElement.id), "Start", "no hint yet");
        assert.equal(await Text(page, "#announcement"), "");
        await release();
        await page.waitForFunction(() => document.activeElement.hasAttribute("aria-description"));
        const announced = await Text(page, "#announcement");
        assert.match(announced, /^Hint: rotate /);
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-description")), announced);
        await close();
    });

    // The deal is the seed's: a start deals another board on another level.
    for (const [between, act] of [["a move", page => page.click("#ImageO2")],
                                  ["a start", page => StartLevel(page, 2)]]) {
        test(`a hint not yet answered when ${between} comes is dropped`, async () => {
            const { page, release, close } = await Open({ seed: 13, hold: "kubrin_hints.*.wasm" });
            await StartLevel(page, 1);
            await Announcements(page);
            await page.keyboard.press("h");
            const asked = await Cells(page);
            await act(page);
            assert.notDeepEqual(await Cells(page), asked);
            // The worker's answer to that hint, as the page receives it.
            const answered = page.evaluate(() => new Promise(resolve => hintWorker.addEventListener("message",
                ({ data }) => { if (data.id !== undefined) resolve(); })));
            await release();
            await answered;
            assert.deepEqual(await page.evaluate(() => announced), [], "the answer is dropped");
            assert.ok(!(await page.evaluate(() => document.activeElement.hasAttribute("aria-description"))));
            await AskHint(page);
            assert.equal((await page.evaluate(() => announced)).length, 1, "the one hint asked since");
            await close();
        });
    }

    test("the worker's first hints of fixed deals are the rules' own, found natively", async () => {
        const letters = { empty: ".", triangle: "D", rectangle: "R", circle: "O" };
        for (const expected of hintMoves) {
            const { page, close } = await Open({ seed: expected.seed });
            await StartLevel(page, expected.level);
            const board = (await Cells(page)).map(picture => letters[picture]).join("");
            assert.equal(board, expected.board, `level ${expected.level}: the deal of seed ${expected.seed}`);
            await AskHint(page);
            const border = await page.evaluate(() => [document.activeElement.dataset.column, document.activeElement.dataset.row]);
            assert.deepEqual(border, [expected.column, expected.row], `level ${expected.level}'s first hint`);
            await close();
        }
    });
});
