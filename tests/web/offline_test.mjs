// The page as a host serves it and as an app keeps it: compressed files
// under names a new build cannot defeat, a service worker that plays it
// offline and replaces its cache with a new build's, an installable app.
// node --test offline_test.mjs, with KUBRIN_PAGE the page's address,
// KUBRIN_FOLDER its folder and KUBRIN_PAGE_FILES the build's files before
// publishing.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { Launch, PieceCounts } from "./browser.mjs";
import { Publish, PublishedFiles, Serve } from "./served.mjs";

const address = process.env.KUBRIN_PAGE;
const folder = process.env.KUBRIN_FOLDER;
const pageFiles = process.env.KUBRIN_PAGE_FILES;
const source = new URL("../..", import.meta.url).pathname;
const namedAfterContent = /\.([0-9a-f]{8})\.[a-z0-9]+$/;

let browser;
const temporaries = [], servers = [];
before(async () => { browser = await Launch(); });
// A test that failed halfway leaves nothing running.
after(async () => {
    await browser.close();
    for (const server of servers) await server.stop();
    for (const temporary of temporaries) rmSync(temporary, { recursive: true, force: true });
});

function Temporary() {
    const made = mkdtempSync(join(tmpdir(), "kubrin-page-"));
    temporaries.push(made);
    return made;
}

// A copy of the page's folder on a server of its own, which a test may stop.
async function ServedCopy() {
    const copy = Temporary();
    cpSync(folder, copy, { recursive: true });
    const server = await Serve(copy);
    servers.push(server);
    return { copy, ...server };
}

// The answer's bytes as they came over the wire, not decompressed.
const Get = (url, headers = {}) => new Promise((resolve, reject) => {
    get(url, { headers }, response => {
        const chunks = [];
        response.on("data", chunk => chunks.push(chunk));
        response.on("end", () => resolve({ status: response.statusCode, headers: response.headers,
                                           body: Buffer.concat(chunks) }));
    }).on("error", reject);
});

// In a context of its own, or in the browser's own, where an app can be
// installed (not in a private window).
async function Visit(at, { own = true } = {}) {
    const context = own ? await browser.createBrowserContext() : browser.defaultBrowserContext();
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", error => problems.push(`error: ${error.message}`));
    await page.goto(`${at}index.html`);
    await page.waitForSelector("body[data-ready]");
    // The worker takes the page over once it has kept every file.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return { page, context, problems };
}

const Version = at => readFileSync(join(at, "kubrin_service_worker.js"), "utf8").match(/version = "(\w+)"/)[1];
const CacheNames = page => page.evaluate(() => caches.keys());
const CachedFiles = (page, name) => page.evaluate(async name =>
    (await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname.slice(1)).sort(), name);

// With the server gone, the browser offline and its own cache emptied, the
// page has only its service worker's files.
async function PlayedOffline(page, stop) {
    await stop();
    await page.setOfflineMode(true);
    await (await page.createCDPSession()).send("Network.clearBrowserCache");
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    await page.click("#Start");
    assert.deepEqual(await PieceCounts(page), { triangle: 4, rectangle: 0, circle: 0, empty: 21 }, "level 1 dealt");
}

describe("served", () => {
    const files = PublishedFiles(folder);
    const wire = file => Get(`${address}${file}`, {});
    const encodings = [["br", brotliDecompressSync], ["gzip", gunzipSync], ["identity", bytes => bytes]];

    test("each text file in the encoding the browser accepts, the others as they are", async () => {
        const compressed = files.filter(file => /\.(html|css|js|wasm|webmanifest)$/.test(file));
        assert.ok(compressed.length >= 15, "the pages, the scripts, the style sheet, the module, the manifest");
        for (const file of files) {
            const bytes = readFileSync(join(folder, file));
            for (const [encoding, decode] of encodings) {
                const { status, headers, body } = await Get(`${address}${file}`, { "Accept-Encoding": encoding });
                assert.equal(status, 200, file);
                const expected = compressed.includes(file) && encoding !== "identity" ? encoding : undefined;
                assert.equal(headers["content-encoding"], expected, `${file} asked as ${encoding}`);
                assert.ok((expected ? decode(body) : body).equals(bytes), `${file} as ${encoding}: the file's bytes`);
                if (expected) assert.ok(body.length < bytes.length, `${file} as ${encoding} is smaller`);
                if (compressed.includes(file)) assert.equal(headers.vary, "Accept-Encoding", file);
            }
        }
    });

    test("the types a browser needs to use each file", async () => {
        for (const [file, type] of [[/^index\.html$/, "text/html"], [/^kubrin\.\w+\.js$/, "text/javascript"],
                                    [/^kubrin\.\w+\.wasm$/, "application/wasm"],
                                    [/\.webmanifest$/, "application/manifest+json"], [/\.woff2$/, "font/woff2"],
                                    [/\.css$/, "text/css"], [/\.png$/, "image/png"], [/\.webp$/, "image/webp"]]) {
            const named = files.filter(name => file.test(name));
            assert.ok(named.length > 0, `a file like ${file}`);
            for (const name of named) {
                const sent = (await wire(name)).headers["content-type"];
                assert.ok(sent.startsWith(type), `${name}: ${sent}`);
            }
        }
    });

    test("kept a year under a name a new build changes, or asked again each time", async () => {
        for (const file of files) {
            const bytes = readFileSync(join(folder, file));
            const { headers } = await wire(file);
            const named = file.match(namedAfterContent);
            if (named) {
                assert.equal(headers["cache-control"], "public, max-age=31536000, immutable", file);
                assert.equal(named[1], createHash("sha256").update(bytes).digest("hex").slice(0, 8),
                             `${file} is named after its own bytes`);
            } else {
                assert.match(file, /(\.html|\.webmanifest|^kubrin_service_worker\.js)$/, "only what is reached by name");
                assert.equal(headers["cache-control"], "no-cache", file);
                const again = await Get(`${address}${file}`, { "If-None-Match": headers.etag });
                assert.equal(again.status, 304, `${file} unchanged is not sent again`);
            }
        }
        // Every file the page names is in the folder under the name it uses.
        const page = readFileSync(join(folder, "index.html"), "utf8");
        const named = [...page.matchAll(/(?:href|src|srcset)="([^"]+)"/g)].flatMap(([, value]) =>
            value.split(",").map(item => item.trim().split(" ")[0]));
        assert.ok(named.length >= 10);
        for (const name of named) assert.ok(files.includes(name), `${name} is in the folder`);
    });
});

describe("offline and installable", () => {
    test("after one visit, a reload with no network and no server plays", async () => {
        const { address: at, stop } = await ServedCopy();
        const { page, context, problems } = await Visit(at);
        await PlayedOffline(page, stop);
        await context.close();
        assert.deepEqual(problems, []);
    });

    test("Chromium finds the page installable, with the game's own icon", async () => {
        const { page, problems } = await Visit(address, { own: false });
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const { url, errors } = await session.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(readFileSync(join(folder, new URL(url).pathname.slice(1)), "utf8"));
        assert.deepEqual({ name: manifest.name, short: manifest.short_name, display: manifest.display,
                           theme: manifest.theme_color },
                         { name: "Kubrin", short: "Kubrin", display: "standalone", theme: "#c0dcc0" });
        const sizes = [];
        for (const icon of manifest.icons) {
            const size = await page.evaluate(async src => {
                const picture = new Image();
                picture.src = src;
                await picture.decode();
                return `${picture.naturalWidth}x${picture.naturalHeight}`;
            }, icon.src);
            assert.equal(size, icon.sizes, icon.src);
            sizes.push(size);
        }
        assert.deepEqual(sizes, ["192x192", "512x512"]);
        const large = manifest.icons.find(icon => icon.sizes === "512x512");
        assert.ok(readFileSync(join(folder, large.src)).equals(readFileSync(`${source}/pictures/icon-512.png`)),
                  "the game's icon");
        await page.close();
        assert.deepEqual(problems, []);
    });

    test("a second build's version replaces the cache at the next visit", async () => {
        const { copy, address: at, stop } = await ServedCopy();
        const { page, context, problems } = await Visit(at);
        const first = Version(copy);
        assert.deepEqual(await CacheNames(page), [`kubrin-${first}`]);

        // The same files with the page's script changed, published over the first.
        const changed = Temporary();
        cpSync(pageFiles, changed, { recursive: true });
        appendFileSync(join(changed, "kubrin_page.js"), "// the second build\n");
        Publish(changed, copy);
        const second = Version(copy);
        assert.notEqual(second, first);
        const script = PublishedFiles(copy).find(file => /^kubrin_page\.\w+\.js$/.test(file));

        await page.reload();
        await page.waitForFunction(async name => (await caches.keys()).join() === name, {}, `kubrin-${second}`);
        assert.deepEqual(await CachedFiles(page, `kubrin-${second}`),
                         PublishedFiles(copy).filter(file => file !== "kubrin_service_worker.js"));
        await PlayedOffline(page, stop);
        assert.equal(await page.$eval("script", element => new URL(element.src).pathname.slice(1)), script,
                     "offline, the second build's page");
        await context.close();
        assert.deepEqual(problems, []);
    });
});
