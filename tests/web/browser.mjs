// Debian's Chromium, headless, on a profile of its own that nothing outlives,
// and what a screenshot of the board shows.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import puppeteer from "puppeteer-core";

export async function Launch() {
    const profile = mkdtempSync(join(tmpdir(), "kubrin-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        userDataDir: profile,
        args: [
            "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync",
            // Chromium's sandbox refuses to run as root.
            ...(process.getuid() === 0 ? ["--no-sandbox"] : []),
        ],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// The colour in the middle of each cell as the screen shows it, read from a
// screenshot decoded by the browser itself on a blank page.
export async function CellColours(page) {
    const boxes = await page.$$eval(".cell", cells => cells.map(cell => cell.getBoundingClientRect().toJSON()));
    const shot = await page.screenshot({ encoding: "base64" });
    const scale = await page.evaluate(() => devicePixelRatio);
    const blank = await page.browserContext().newPage();
    const colours = await blank.evaluate(async (shot, boxes, scale) => {
        const picture = new Image();
        picture.src = `data:image/png;base64,${shot}`;
        await picture.decode();
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext("2d");
        context.drawImage(picture, 0, 0);
        return boxes.map(box => {
            // Where the piece is thickest: the middle of its 60 by 60 picture.
            const side = 12 * box.width / 63;
            const x = Math.round((box.x + 30 * box.width / 63 - side / 2) * scale);
            const y = Math.round((box.y + 32 * box.height / 64 - side / 2) * scale);
            const pixels = context.getImageData(x, y, Math.round(side * scale), Math.round(side * scale)).data;
            const sum = [0, 0, 0];
            for (let i = 0; i < pixels.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += pixels[i + c];
            return sum.map(total => Math.round(total / (pixels.length / 4)));
        });
    }, shot, boxes, scale);
    await blank.close();
    return colours;
}

// Which piece a cell's colour is: the pictures' orange circles, turquoise
// triangles and olive rectangles, or the board's blue.
export function PieceOf([red, green, blue]) {
    if (red > 180 && green < 160 && blue < 100) return "circle";
    if (red < 150 && green > 150 && blue > 150) return "triangle";
    if (red > 80 && green > 100 && blue < 80) return "rectangle";
    if (blue > red + 40) return "empty";
    return `unknown ${red},${green},${blue}`;
}

export async function PieceCounts(page) {
    const counts = { triangle: 0, rectangle: 0, circle: 0, empty: 0 };
    for (const colour of await CellColours(page)) {
        const piece = PieceOf(colour);
        counts[piece] = (counts[piece] || 0) + 1;
    }
    return counts;
}
