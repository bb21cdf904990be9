// Lighthouse, as the lockfile pins it, on Debian's Chromium: one run of
// the page on the mobile or the desktop preset, in a browser of its own.
import { launch } from "chrome-launcher";
import lighthouse from "lighthouse";
import desktop from "lighthouse/core/config/desktop-config.js";

export const presets = { mobile: undefined, desktop };

export async function Audit(address, preset) {
    const chrome = await launch({
        chromePath: "/usr/bin/chromium",
        chromeFlags: ["--headless=new", "--disable-gpu", ...(process.getuid() === 0 ? ["--no-sandbox"] : [])],
    });
    try {
        const { lhr } = await lighthouse(address, { port: chrome.port, logLevel: "error" }, presets[preset]);
        if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
        return lhr;
    } finally {
        chrome.kill();
    }
}

// The four categories' scores out of 100, and the audits that did not pass.
export function Summary(lhr) {
    const scores = Object.fromEntries(Object.entries(lhr.categories)
        .map(([name, category]) => [name, Math.round(category.score * 100)]));
    const failed = Object.values(lhr.audits)
        .filter(audit => audit.score !== null && audit.score < 0.9 && audit.scoreDisplayMode !== "informative")
        .map(audit => `${audit.id}${audit.displayValue ? ` (${audit.displayValue})` : ""}`);
    return { scores, failed };
}
