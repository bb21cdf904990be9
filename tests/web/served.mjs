// The page's folder as the build publishes it and the project's server
// serves it: a test's own server, on a folder of its own, that it can stop.
import { execFileSync, spawn } from "node:child_process";
import { readdirSync } from "node:fs";
import { once } from "node:events";

const source = new URL("../..", import.meta.url).pathname;

// Every file of the folder, its compressed forms left out.
export function PublishedFiles(folder) {
    return readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter(entry => entry.isFile() && !/\.(br|gz)$/.test(entry.name))
        .map(entry => `${entry.parentPath ?? entry.path}/${entry.name}`.slice(folder.length).replace(/^\/+/, ""))
        .sort();
}

// The build's last step: the files the build made, published into folder.
export function Publish(files, folder) {
    execFileSync(`${source}/web/page/publish.py`, [files, folder]);
}

export async function Serve(folder) {
    const server = spawn("python3", ["-u", `${source}/scripts/serve.py`, folder, "0"],
                         { stdio: ["ignore", "pipe", "ignore"] });
    let printed = "";
    while (!/\n/.test(printed)) {
        const [chunk] = await once(server.stdout, "data");
        printed += chunk;
    }
    const address = printed.match(/at (http:\S+\/)$/m)[1];
    server.stdout.resume();
    const stop = async () => {
        if (server.exitCode !== null || server.signalCode !== null) return;
        const exited = once(server, "exit");
        server.kill();
        await exited;
    };
    return { address, stop };
}
