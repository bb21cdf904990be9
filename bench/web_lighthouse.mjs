// Lighthouse's scores of the page, on both presets, from a few runs as the
// machine is and a few beside busy loops that take cores from it, with the
// load before each run: how much the performance score is the machine's.
//   node bench/web_lighthouse.mjs <page address> [runs, 3] [busy loops, 4]
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";

import { Audit, Summary } from "../tests/web/lighthouse.mjs";

const [address, runs = "3", loops = "4"] = process.argv.slice(2);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");

for (const busy of [0, Number(loops)]) {
    const spinning = Array.from({ length: busy }, () => spawn("sh", ["-c", "while :; do :; done"], { stdio: "ignore" }));
    try {
        for (const preset of ["mobile", "desktop"]) {
            const scores = [];
            for (let run = 0; run < Number(runs); ++run) {
                const before = load();
                const lhr = await Audit(address, preset);
                const { scores: all, failed } = Summary(lhr);
                const metric = id => lhr.audits[id].displayValue.replace(/\s/g, " ");
                scores.push(all.performance);
                console.log(`${preset}, ${busy} busy loops, load ${before}: ${JSON.stringify(all)}; LCP ` +
                            `${metric("largest-contentful-paint")}, TBT ${metric("total-blocking-time")}, CLS ` +
                            `${metric("cumulative-layout-shift")}; not passed: ${failed.join(", ") || "none"}`);
            }
            console.log(`${preset}, ${busy} busy loops: performance ${scores.join(", ")}, median ${median(scores)}`);
        }
    } finally {
        for (const loop of spinning) loop.kill();
    }
}
