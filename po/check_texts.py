#!/usr/bin/env python3
"""Checks what msgfmt cannot see in the translations: the blanks around
punctuation, the dash between words, and that each English term keeps the
one translation its language's glossary (po/glossary/<language>.tsv) gives
it and none of the words it rules out.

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
EM_DASH, EN_DASH = "\u2014", "\u2013"
# The dash set between words where the English has " — ": the spaced en dash
# of German, Dutch, Czech, Hungarian, Swedish and Polish typesetting; French,
# Spanish, Italian and Brazilian Portuguese keep the em dash.
DASHES = {"cs": EN_DASH, "de": EN_DASH, "hu": EN_DASH, "nl": EN_DASH, "pl": EN_DASH, "sv": EN_DASH,
          "es": EM_DASH, "fr": EM_DASH, "it": EM_DASH, "pt_BR": EM_DASH}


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


def spaced_dashes(language, msgid, text):
    """Where the English sets an em dash between words, the language's own dash."""
    if f" {EM_DASH} " not in msgid:
        return []
    if language not in DASHES:
        return [f"no dash chosen for \"{language}\" in check_texts.py"]
    dash = DASHES[language]
    dashes = re.findall(rf"\s([{EM_DASH}{EN_DASH}-])\s", text)
    if dashes and all(found == dash for found in dashes):
        return []
    return [f"the dash between words is \"{dash}\" (U+{ord(dash):04X}), spaced"]


def glossary(language, folder):
    """(English pattern, [forms], [ruled-out forms]) for each line of the
    language's glossary; a form written "!form" is one a matching text must
    not hold."""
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
        wanted = [form.casefold() for form in forms if not form.startswith("!")]
        ruled_out = [form[1:].casefold() for form in forms if form.startswith("!")]
        if not wanted or not all(ruled_out):
            sys.exit(f"{path}:{number}: want at least one form that is not ruled out, and a word after each \"!\"")
        terms.append((re.compile(english, re.IGNORECASE), wanted, ruled_out))
    return terms


def check(catalog, english, help_texts, glossary_folder):
    language = Path(catalog).stem
    french = language.split("_")[0] == "fr"
    terms = glossary(language, glossary_folder)
    problems = [f"{glossary_folder / language}.tsv: \"{pattern.pattern}\" matches no English text"
                for pattern, _, _ in terms if not any(pattern.search(msgid) for msgid in english)]
    for msgid, texts, _ in entries(catalog):
        for text in texts:
            found = (french_spaces(msgid, text, msgid in help_texts) if french
                     else blank_before_sign(text))
            found = list(dict.fromkeys(found)) + spaced_dashes(language, msgid, text)
            for pattern, wanted, ruled_out in terms:
                if not pattern.search(msgid):
                    continue
                if not any(form in text.casefold() for form in wanted):
                    found.append(f"the glossary's \"{pattern.pattern}\" wants one of: {', '.join(wanted)}")
                found += [f"the glossary's \"{pattern.pattern}\" rules out \"{form}\""
                          for form in ruled_out if form in text.casefold()]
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
