// The page's front end: on the controls the build wrote into the page it
// puts the module's translations, shows what the rules ask for (it is their
// GameView) and forwards each event to one rules handler. It writes nothing
// and remembers nothing; it asks for nothing beyond its own folder.
"use strict";

var Module = { onRuntimeInitialized: () => OpenPage() };

// The markup speaks English until the module has put in the browser's
// language; a browser that speaks another sees the texts only then.
if (!/^en\b/i.test((navigator.languages && navigator.languages[0]) || "en"))
    document.documentElement.classList.add("translating");

// The service worker keeps the page's own files for playing offline; it is
// asked for once the page has loaded, so its fetches never delay the first draw.
if ("serviceWorker" in navigator)
    addEventListener("load", () => navigator.serviceWorker.register("kubrin_service_worker.js"));

// The rules' view: each call shows what the rules decided, nothing more.
class PageView {
    constructor(controls) {
        this.controls = controls;
        this.timer = null;
        this.onTick = null;
        this.choiceTyped = false;
    }

    Label(name) { return this.controls.labels[name]; }
    Caption(name, text) { this.Label(name).textContent = text; }

    StartClock() {
        if (this.timer === null) this.timer = setInterval(() => this.onTick(), 1000);
    }
    ShowDirections(text) {
        this.Caption("Labelwsd", text);
        this.Label("Labelwsd").hidden = false;
    }
    ShowKindResults(circles, triangles, rectangles) {
        this.Label("Labelfuenf").hidden = !circles;
        this.Label("Labelvier").hidden = !triangles;
        this.Label("Labelvie4").hidden = !rectangles;
    }
    HideCompletion() { this.Label("LabelGewonnen").hidden = true; }
    ShowCompletion(text) {
        this.Caption("LabelGewonnen", text);
        this.Label("LabelGewonnen").hidden = false;
    }
    ShowFinalCompletion(text) { this.Caption("LabelGewonnen", text); }
    ShowLevelChoice(text) {
        this.controls.levelBox.Write(text);
        // Put back while the player types, the text is selected so that the next key replaces it.
        if (this.choiceTyped) this.controls.levelBox.input.select();
    }
    ShowBoard(cells) {
        // Only the cells whose piece changed are touched, so a move repaints little.
        cells.forEach((cell, index) => {
            const shown = this.controls.cells[index];
            if (shown.dataset.picture !== cell.picture) shown.dataset.picture = cell.picture;
            if (shown.getAttribute("aria-label") !== cell.name) shown.setAttribute("aria-label", cell.name);
        });
    }
    ShowRemaining(text) { this.Caption("LabelTime", text); }
    ShowTimeUp(text) { this.Caption("LabelTime", text); }
}

// The editable level box: typed into, or an item of "1" to "12" picked from
// its list; the cursor keys and the wheel step through the list.
class LevelBox {
    constructor(onChange) {
        this.onChange = onChange;
        this.box = document.getElementById("levelwahl");
        this.input = this.box.querySelector("input");
        const drop = this.box.querySelector(".drop");
        this.list = this.box.querySelector("[role=listbox]");
        this.items = [...this.list.children];
        for (const item of this.items) {
            item.addEventListener("mousedown", event => event.preventDefault());
            item.addEventListener("click", () => { this.Open(false); this.Pick(this.items.indexOf(item)); });
        }
        this.current = 0;
        this.FollowText();

        this.input.addEventListener("input", () => { this.onChange(this.input.value); this.FollowText(); });
        this.input.addEventListener("keydown", event => this.Key(event));
        drop.addEventListener("mousedown", event => { event.preventDefault(); this.input.focus(); });
        drop.addEventListener("click", () => this.Open(this.list.hidden));
        this.input.addEventListener("blur", () => this.Open(false));
        // Not passive: the wheel steps the box instead of scrolling.
        this.box.addEventListener("wheel", event => {
            event.preventDefault();
            this.Step(Math.sign(event.deltaY));
        }, { passive: false });
    }

    // Written by the rules, which run the box's handler themselves.
    Write(text) {
        this.input.value = text;
        this.FollowText();
    }

    // Only the text changes as the player types; the current item is where
    // the wheel and the cursor keys move from.
    FollowText() {
        const named = this.items.findIndex(item => item.textContent === this.input.value);
        if (named >= 0) this.current = named;
        this.items.forEach((item, index) => item.setAttribute("aria-selected", String(index === this.current)));
    }

    Pick(index) {
        this.current = index;
        this.input.value = this.items[index].textContent;
        this.onChange(this.input.value);
        this.FollowText();
    }

    Step(step) {
        const index = Math.min(this.items.length - 1, Math.max(0, this.current + step));
        if (index !== this.current || this.input.value !== this.items[index].textContent) this.Pick(index);
    }

    Open(open) {
        this.list.hidden = !open;
        this.input.setAttribute("aria-expanded", String(open));
    }

    Key(event) {
        const plain = !event.ctrlKey && !event.metaKey;
        if (plain && event.altKey && event.key === "ArrowDown") this.Open(this.list.hidden);
        else if (plain && !event.altKey && (event.key === "ArrowDown" || event.key === "ArrowUp"))
            this.Step(event.key === "ArrowDown" ? 1 : -1);
        else if (event.key === "Escape" && !this.list.hidden) this.Open(false);
        else if (event.key === "Enter" && !this.list.hidden) this.Open(false);
        else return;
        event.preventDefault();
    }
}

function OpenPage() {
    const page = Module.Page();
    const form = document.getElementById("Form1");
    document.documentElement.lang = page.language ? page.language.replace("_", "-") : "en";
    document.title = page.caption;

    // The markup speaks the catalogs' own words; the browser's language now.
    for (const [id, text] of Object.entries(page.labels)) document.getElementById(id).textContent = text;
    const start = document.getElementById("Start");
    start.textContent = page.startText;
    document.querySelector("[role=grid]").setAttribute("aria-label", page.boardName);
    for (const named of document.querySelectorAll("#levelwahl [aria-label]"))
        named.setAttribute("aria-label", page.levelName);
    const controls = { labels: {}, cells: [...document.querySelectorAll(".cell")], arrows: [] };
    controls.cells.forEach((cell, index) => cell.setAttribute("aria-label", page.cellNames[index]));
    for (const id of Object.keys(page.labels)) controls.labels[id] = document.getElementById(id);

    const view = new PageView(controls);
    const seed = Number(new URLSearchParams(location.hash.slice(1)).get("seed")) || 0;
    const game = new Module.PageGame(view, seed);
    view.onTick = () => game.Timer1Timer();
    Module.game = game;  // where a test reads the state

    // The hint's search runs in a worker of its own, so that the page's
    // thread only shows and forwards. A hint holds for the position it was
    // asked on: one asked is shown when it comes, unless a move or a start
    // came first.
    const hints = new Worker("kubrin_hints.js");
    let asked = 0, answering = null;
    const announcement = document.getElementById("announcement");
    const forgetHint = () => {
        answering = null;
        for (const arrow of controls.arrows) arrow.element.removeAttribute("aria-description");
    };
    const cellClick = control => {
        forgetHint();
        game.CellClick(Number(control.dataset.column), Number(control.dataset.row));
    };
    // A level started, or started again: its deal goes into the address, and
    // the worker builds the level's tables from its start, as the desktop
    // does. A restart before any start starts nothing and asks nothing.
    const started = () => {
        ShowDealInAddress(game);
        const question = game.HintQuestion();
        if (question) hints.postMessage({ start: question });
    };
    const startClick = () => {
        forgetHint();
        game.StartClick();
        started();
    };
    const restartClick = () => {
        forgetHint();
        game.RestartClick();
        started();
    };
    const askHint = () => {
        const question = game.HintQuestion();
        if (!question) return;
        answering = ++asked;
        hints.postMessage({ id: answering, ...question });
    };
    // A hint and a move taken back are said alike: the keyboard focus on the
    // arrow of the move, which Return then plays, and the words (the arrow's
    // hint or takenBack) for a screen reader.
    const focusSaying = (index, words) => {
        if (index < 0) return;
        forgetHint();
        const arrow = controls.arrows.find(shown => shown.index === index);
        arrow.element.setAttribute("aria-description", arrow.layout[words]);
        announcement.textContent = arrow.layout[words];
        arrow.element.focus();
    };
    const undo = () => focusSaying(game.Undo(), "takenBack");
    const showHint = ({ id, move }) => {
        if (id !== answering || !move || !game.HintQuestion()) return;
        answering = null;
        focusSaying(game.Hint(move.column, move.row), "hint");
    };
    hints.onmessage = ({ data }) => showHint(data);
    const helpPage = page.language ? `help/${page.language}/kubrin.html` : "kubrin.html";
    const showHelp = () => window.open(helpPage, "_blank", "noopener");

    for (const cell of controls.cells) cell.addEventListener("click", () => cellClick(cell));

    controls.levelBox = new LevelBox(text => {
        view.choiceTyped = true;
        game.levelwahlChange(text);
        view.choiceTyped = false;
    });
    start.addEventListener("click", startClick);

    page.arrows.forEach((layout, index) => controls.arrows.push({ layout, index }));
    for (const arrow of controls.arrows) {
        const element = document.getElementById(arrow.layout.name);
        element.setAttribute("aria-label", arrow.layout.spoken);
        // A click moves the focus nowhere, so mouse play looks as it always did.
        element.addEventListener("mousedown", event => event.preventDefault());
        element.addEventListener("click", () => cellClick(element));
        element.addEventListener("keydown", event => {
            if ((event.key === "Enter" || event.key === " ") && !event.repeat) {
                event.preventDefault();
                cellClick(element);
            }
        });
        arrow.element = element;
    }
    const link = document.getElementById("LabelTovin");
    link.href = helpPage;
    link.textContent = helpPage.split("/").pop();
    document.documentElement.classList.remove("translating");

    document.addEventListener("keydown", event => {
        const control = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
        const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
        const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
        // Where a cursor key leads from the arrow with the focus, as the build
        // wrote it from the layout's ring: an id, empty for nowhere; nothing
        // for another key or away from the arrows.
        const toward = document.activeElement?.dataset?.[`toward${event.key}`];
        if ((plain && key === "F2") || (control && key === "n")) startClick();
        // H is typed into the level box; Ctrl+H works there too.
        else if ((plain && key === "h" && event.target !== controls.levelBox.input) || (control && key === "h"))
            askHint();
        else if (plain && key === "F1") showHelp();
        // The level box keeps Ctrl+Z for its typing, as any text box does.
        else if (control && key === "z" && event.target !== controls.levelBox.input) undo();
        // The browser may keep Ctrl+R for itself; Shift+F2 it leaves to the page.
        else if ((control && key === "r") || (ShiftOnly(event) && key === "F2")) restartClick();
        else if (plain && toward !== undefined) {
            if (toward) document.getElementById(toward).focus();
        } else return;
        event.preventDefault();
    });

    // Once the level box is there to show the deal's level.
    OfferDealOfAddress(game);
    start.focus();
    form.removeAttribute("aria-busy");
    document.body.dataset.ready = "true";
    performance.mark("playable");
}

const ShiftOnly = event => event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;

// An address that ends in a deal's code, as ShowDealInAddress writes it,
// has the first start deal that deal; "#seed=" is the tests' own.
function OfferDealOfAddress(game) {
    // Its characters need no escape in an address, so it is read as it stands.
    const code = location.hash.slice(1);
    if (code === "" || code.startsWith("seed=")) return;
    const refusal = game.OfferDeal(code);
    if (refusal) console.warn(`Kubrin: no deal in "${code}": ${refusal}`);
}

// The deal in play, in the address to send a friend; the history keeps no
// entry for each start.
function ShowDealInAddress(game) {
    const code = game.DealCode();
    if (code) history.replaceState(null, "", `#${code}`);
}

// The window at its designed size, scaled whole to the screen, up or down,
// and centred on it. The screen is the root's box, which the window never
// widens (the body clips it), so a phone's browser lays the page out at the
// phone's own width. Run at once: the first frame waits for this script, so
// the window is never drawn anywhere else.
function FitPage() {
    const form = document.getElementById("Form1");
    const root = document.documentElement;
    const width = form.offsetWidth, height = form.offsetHeight;
    const scale = Math.min(root.clientWidth / width, root.clientHeight / height);
    const left = (root.clientWidth - width * scale) / 2, top = (root.clientHeight - height * scale) / 2;
    form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}
FitPage();
addEventListener("resize", FitPage);
