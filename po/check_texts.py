#!/usr/bin/env python3
"""Checks what msgfmt cannot see in the translations: the blanks around
punctuation, and that each English term keeps the one translation its
language's glossary (po/glossary/<language>.tsv) gives it.

usage: check_texts.py TEMPLATE_WITH_LOCATIONS CATALOG...
The template must carry its "#:" references: they tell the help page's
texts from the window's."""
import re
import sys
from pathlib import Path

NO_BREAK = "\u00a0"
NARROW_NO_BREAK = "\u202f"  # not in the window's font, so only for the help page
HELP_PAGE = "help/"
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(0)), body)


def entries(path):
    """(msgid, [msgstr...], [reference...]) of each live entry but the header."""
    found, entry, field = [], None, None

    def close():
        if entry and entry["msgid"]:
            found.append((entry["msgid"], entry["msgstr"], entry["refs"]))

    for line in Path(path).read_text(encoding="utf-8").splitlines() + [""]:
        line = line.strip()
        if not line or line.startswith("#~"):
            close()
            entry = field = None
            continue
        if entry is None:
            entry = {"msgid": "", "msgstr": [], "refs": []}
        if line.startswith("#:"):
            entry["refs"] += line[2:].split()
        elif line.startswith("#"):
            continue
        elif line.startswith("msgid "):
            field, entry["msgid"] = "msgid", unquote(line)
        elif line.startswith("msgid_plural "):
            field = None
        elif line.startswith("msgstr"):
            field = "msgstr"
            entry["msgstr"].append(unquote(line))
        elif line.startswith('"') and field == "msgid":
            entry["msgid"] += unquote(line)
        elif line.startswith('"') and field == "msgstr":
            entry["msgstr"][-1] += unquote(line)
    return found


def blank_before_sign(text):
    """Every language but French sets ":" "!" "?" ";" right after the word."""
    return [f"a blank before \"{m.group(1)}\"" for m in re.finditer(r"\s([:!?;])", text)]


def french_spaces(msgid, text, on_help_page):
    """French puts a no-break space before ":" "!" "?" ";" and inside « »:
    U+00A0 in the window, whose font lacks U+202F; either on the help page.
    A stretch copied from the English as it stands ("Rest: ") keeps its
    English spacing; the ":" of a time and the ";" between the desktop
    entry's keywords are no punctuation."""
    allowed = NO_BREAK + NARROW_NO_BREAK if on_help_page else NO_BREAK
    signs = "[:!?]" if re.fullmatch(r"([^;\s]+;)+", msgid) else "[:!?;]"
    problems = []

    def judge(space, sign):
        if space and space in allowed:
            return
        if space == NARROW_NO_BREAK:
            problems.append(f"U+202F at \"{sign}\" outside the help page: use U+00A0")
        elif space.isspace():
            problems.append(f"an ordinary space at \"{sign}\": use a no-break space")
        else:
            problems.append(f"no space at \"{sign}\": use a no-break space")

    for m in re.finditer(signs + "|»", text):
        before, after = text[m.start() - 1:m.start()], text[m.end():m.end() + 1]
        time = m.group() == ":" and before.isdigit() and after.isdigit()
        if before and not time and not msgid.startswith(text[:m.end()]):
            judge(before, m.group())
    for m in re.finditer(r"«", text):
        judge(text[m.end():m.end() + 1], "«")
    return problems


def glossary(language, folder):
    """(English pattern, [forms]) for each line of the language's glossary."""
    path = folder / f"{language}.tsv"
    if not path.exists():
        return []
    terms = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        english, *forms = line.split("\t")
        if not forms or not all(forms):
            sys.exit(f"{path}:{number}: want an English pattern and at least one form, tab-separated")
        terms.append((re.compile(english, re.IGNORECASE), [form.casefold() for form in forms]))
    return terms


def check(catalog, english, help_texts, glossary_folder):
    language = Path(catalog).stem
    french = language.split("_")[0] == "fr"
    terms = glossary(language, glossary_folder)
    problems = [f"{glossary_folder / language}.tsv: \"{pattern.pattern}\" matches no English text"
                for pattern, _ in terms if not any(pattern.search(msgid) for msgid in english)]
    for msgid, texts, _ in entries(catalog):
        for text in texts:
            found = (french_spaces(msgid, text, msgid in help_texts) if french
                     else blank_before_sign(text))
            found = list(dict.fromkeys(found))
            for pattern, forms in terms:
                if pattern.search(msgid) and not any(form in text.casefold() for form in forms):
                    found.append(f"the glossary's \"{pattern.pattern}\" wants one of: {', '.join(forms)}")
            problems += [f"{catalog}: {problem}: \"{msgid}\" -> \"{text}\"" for problem in found]
    return problems


def main():
    template_path, *catalogs = sys.argv[1:]
    template = entries(template_path)
    if not any(refs for _, _, refs in template):
        sys.exit(f"{template_path} has no \"#:\" references to tell the help page's texts from the window's")
    english = [msgid for msgid, _, _ in template]
    help_texts = {msgid for msgid, _, refs in template if refs and all(ref.startswith(HELP_PAGE) for ref in refs)}
    folder = Path(__file__).resolve().parent / "glossary"
    problems = [problem for catalog in catalogs for problem in check(catalog, english, help_texts, folder)]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
