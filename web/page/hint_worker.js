// The worker's side of the hint, run before its module: the page's messages,
// answered in the order they came, those that came before the module was
// ready included.
//   { start: { goal, cells } }   a level starts: its tables are built
//   { id, goal, cells }          a hint asked: answered { id, move }, move
//                                the border cell of the hint's move or null
"use strict";

const waiting = [];
let hintWorker = null;

function Answer(message) {
    if (message.start) hintWorker.Start(message.start.goal, message.start.cells);
    else postMessage({ id: message.id, move: hintWorker.Next(message.goal, message.cells) });
}

onmessage = ({ data }) => {
    if (hintWorker) Answer(data);
    else waiting.push(data);
};

Module.onRuntimeInitialized = () => {
    hintWorker = new Module.HintWorker();
    waiting.splice(0).forEach(Answer);
};
