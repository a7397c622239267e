#!/usr/bin/env python3
"""Checks the factory lexicon sources (install/Data/lexicon/*.lex and *.states).

Reads every part in name order, as the build does, plus any extra parts named
on the command line (a part still being written in another tree), and checks:
the block layout, the Word Editor's word rules, the note and line limits,
cp1252, duplicate words and notes over the whole lexicon, words that differ
only in punctuation standing in different blocks, and that the states files
give every word exactly one pair of valid states. Prints word, group and state
counts per part and in total.

    scripts/check-lexicon.py [--part NAME] [EXTRA.lex ...]

--part limits the report of counts to one part (e.g. part-a); rules are always
checked over everything read. Exit status 1 when a rule is broken.
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEXICON = ROOT / "install" / "Data" / "lexicon"

MAX_WORD = 27
MAX_NOTE = 90
MAX_LINE = 135  # CR LF included, as stored
MAX_BLOCK = 8
WORD_CHARS = re.compile(r"^[a-z0-9'-]+$")

problems = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def word_rule_error(word):
    if not word:
        return "empty word"
    if not WORD_CHARS.match(word):
        return "only a-z, 0-9, one hyphen and one apostrophe are allowed"
    if word.count("-") > 1:
        return "more than one hyphen"
    if word.startswith("-") or word.endswith("-"):
        return "hyphen first or last"
    if word.count("'") > 1:
        return "more than one apostrophe"
    if word.startswith("'"):
        return "apostrophe first"
    if len(word) > MAX_WORD:
        return f"longer than {MAX_WORD} characters"
    return None


def read_blocks(path):
    raw = path.read_bytes()
    name = path.name
    if b"\r" in raw:
        problem(name, "CR found: the source keeps LF line ends")
    text = raw.decode("utf-8")
    if not text.endswith("\n\n") or text.endswith("\n\n\n"):
        problem(name, "the last block must be followed by exactly one empty line")
    blocks, current = [], []
    for number, line in enumerate(text.split("\n")[:-1], 1):
        where = f"{name}:{number}"
        if line == "":
            if not current:
                problem(where, "empty line without a block before it")
            else:
                blocks.append(current)
            current = []
            continue
        match = re.match(r"^([^=]*) = (.*)$", line)
        if not match or match.group(1) != match.group(1).strip():
            problem(where, f"not a 'word = usage' line: {line!r}")
            continue
        word, note = match.group(1), match.group(2)
        current.append((where, word, note))
        error = word_rule_error(word)
        if error:
            problem(where, f"word {word!r}: {error}")
        if not note.strip() or note != note.strip() or "  " in note:
            problem(where, f"note of {word!r} is empty or has stray blanks")
        if len(note) > MAX_NOTE:
            problem(where, f"note of {word!r} has {len(note)} characters (max {MAX_NOTE})")
        if any(ord(c) < 32 for c in note):
            problem(where, f"note of {word!r} has a control character")
        try:
            stored = line.encode("cp1252")
        except UnicodeEncodeError:
            problem(where, f"line of {word!r} has a character outside cp1252")
            stored = line.encode("utf-8")
        if len(stored) + 2 > MAX_LINE:
            problem(where, f"line of {word!r} too long")
    if current:
        problem(name, "last block not followed by an empty line")
        blocks.append(current)
    for block in blocks:
        if len(block) > MAX_BLOCK:
            problem(block[0][0], f"block of {len(block)} lines (max {MAX_BLOCK})")
    return blocks


def punctuation_key(word):
    return re.sub(r"[^a-z0-9]", "", word.lower())


def check_unique(all_blocks):
    words, notes, keys = {}, {}, {}
    for block_id, block in enumerate(all_blocks):
        for where, word, note in block:
            lower = word.lower()
            if lower in words:
                problem(where, f"word {word!r} already stands at {words[lower]}")
                continue
            words[lower] = where
            if note in notes:
                problem(where, f"note of {word!r} repeats the note at {notes[note]}")
            notes.setdefault(note, where)
            key = punctuation_key(word)
            if key in keys and keys[key][0] != block_id:
                problem(where, f"{word!r} differs from the word at {keys[key][1]} only in punctuation")
            keys.setdefault(key, (block_id, where))


def read_states(path, states):
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        where = f"{path.name}:{number}"
        if len(fields) != 3 or fields[1] not in ("0", "1", "9") or fields[2] not in ("0", "1", "9"):
            problem(where, f"bad states line: {line!r}")
            continue
        if fields[0] in states:
            problem(where, f"states for {fields[0]!r} given twice")
        states[fields[0]] = (fields[1], fields[2])


def report(title, words, states):
    groups = len({block for block, _ in words})
    print(f"{title}: {len(words)} words in {groups} groups")
    for column, name in ((0, "Complete Standard"), (1, "Abridged Standard")):
        values = [states[w][column] for _, w in words if w in states]
        print(f"  {name}: Never Ignore {values.count('0')}, check mark {values.count('1')},"
              f" Always Ignore {values.count('9')}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--part", help="report counts for this part only, e.g. part-a")
    parser.add_argument("extra", nargs="*", type=Path, help="further .lex parts (their .states beside them)")
    args = parser.parse_args()

    lex_parts = sorted(LEXICON.glob("*.lex"))
    names = {p.name for p in lex_parts}
    lex_parts += [p for p in args.extra if p.name not in names]
    lex_parts.sort(key=lambda p: p.name)

    all_blocks, words = [], []  # words: (block index, word, part stem)
    states = {}
    for part in lex_parts:
        for block in read_blocks(part):
            all_blocks.append(block)
            words += [(len(all_blocks) - 1, w, part.stem) for _, w, _ in block]
        state_file = part.with_suffix(".states")
        if state_file.exists():
            read_states(state_file, states)
        else:
            problem(part.name, "no .states file beside it")
    check_unique(all_blocks)
    word_set = {w for _, w, _ in words}
    for _, w, part in words:
        if w not in states:
            problem(part, f"no states for {w!r}")
    # Seek cannot tell such words apart, so they share their states too.
    by_key = {}
    for _, w, _ in words:
        by_key.setdefault(punctuation_key(w), []).append(w)
    for same in by_key.values():
        if len({states.get(w) for w in same}) > 1:
            problem("states", f"{', '.join(same)} differ only in punctuation but not in states")
    for w in states:
        if w not in word_set:
            problem("states", f"states for {w!r}, which no part holds")

    for part in lex_parts:
        if args.part and part.stem != args.part:
            continue
        report(part.name, [(b, w) for b, w, p in words if p == part.stem], states)
    if not args.part:
        report("whole lexicon", [(b, w) for b, w, _ in words], states)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
