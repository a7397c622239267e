#!/usr/bin/env python3
"""Checks part B of the factory lexicon source (install/Data/lexicon/part-b.*).

Checks the block layout, the word rules of the Word Editor, note and line
limits, cp1252, duplicate words and notes (within part B and against part A),
words that differ only in punctuation standing in different blocks, and that
part-b.states gives every word of part B exactly one pair of valid states.

    scripts/check-lexicon-b.py [--part-a PATH] [--list]

Part A is read from the sibling worktree when it exists, else from this tree.
Exit status 1 when a rule is broken.
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEXICON = ROOT / "install" / "Data" / "lexicon"
SIBLING_PART_A = Path("/work/wt-lexa/install/Data/lexicon/part-a.lex")

MAX_WORD = 27
MAX_NOTE = 90
MAX_LINE = 135  # CR LF included, as stored
MAX_BLOCK = 8
WORD_CHARS = re.compile(r"^[a-z0-9'-]+$")

problems = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def word_rule_error(word):
    """The Word Editor's refusals, as one text, or None for a valid word."""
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
    """Blocks of (line number, word, note) from a .lex part; layout problems reported."""
    raw = path.read_bytes()
    name = path.name
    if b"\r" in raw:
        problem(name, "CR found: the source keeps LF line ends")
    text = raw.decode("utf-8")
    if not text.endswith("\n\n") or text.endswith("\n\n\n"):
        problem(name, "the last block must be followed by exactly one empty line")
    lines = text.split("\n")[:-1]
    blocks, current = [], []
    for number, line in enumerate(lines, 1):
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
        current.append((number, word, note))
        error = word_rule_error(word)
        if error:
            problem(where, f"word {word!r}: {error}")
        if not note.strip():
            problem(where, f"word {word!r} has no note")
        if len(note) > MAX_NOTE:
            problem(where, f"note of {word!r} has {len(note)} characters (max {MAX_NOTE})")
        if note != note.strip() or "  " in note:
            problem(where, f"note of {word!r} has stray blanks")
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
            problem(f"{name}:{block[0][0]}", f"block of {len(block)} lines (max {MAX_BLOCK})")
    return blocks


def punctuation_key(word):
    return re.sub(r"[^a-z0-9]", "", word.lower())


def check_unique(blocks_by_part):
    seen_words, seen_notes, seen_keys = {}, {}, {}
    duplicates = set()
    for part, blocks in blocks_by_part:
        for block_index, block in enumerate(blocks):
            for number, word, note in block:
                where = f"{part}:{number}"
                lower = word.lower()
                if lower in seen_words:
                    duplicates.add(lower)
                    problem(where, f"word {word!r} already stands at {seen_words[lower]}")
                else:
                    seen_words[lower] = where
                if note in seen_notes:
                    problem(where, f"note of {word!r} repeats the note at {seen_notes[note]}")
                else:
                    seen_notes[note] = where
                key = punctuation_key(word)
                block_id = (part, block_index)
                if key in seen_keys and seen_keys[key][0] != block_id and lower not in duplicates:
                    problem(where, f"{word!r} differs from a word at {seen_keys[key][1]} only in punctuation:"
                            " put them in one block")
                seen_keys.setdefault(key, (block_id, where))


def read_states(path, words):
    states = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        where = f"{path.name}:{number}"
        if len(fields) != 3 or fields[1] not in ("0", "1", "9") or fields[2] not in ("0", "1", "9"):
            problem(where, f"bad states line: {line!r}")
            continue
        if fields[0] in states:
            problem(where, f"word {fields[0]!r} listed twice")
        states[fields[0]] = (fields[1], fields[2])
    for word in words:
        if word not in states:
            problem(path.name, f"no states for {word!r}")
    for word in states:
        if word not in words:
            problem(path.name, f"states for {word!r}, which part B lacks")
    return states


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--part-a", type=Path,
                        default=SIBLING_PART_A if SIBLING_PART_A.exists() else LEXICON / "part-a.lex")
    parser.add_argument("--list", action="store_true", help="print part A words that part B also holds")
    args = parser.parse_args()

    blocks_b = read_blocks(LEXICON / "part-b.lex")
    problems_b = len(problems)
    blocks_a = read_blocks(args.part_a) if args.part_a.exists() else []
    del problems[problems_b:]  # part A's layout is its own business
    check_unique([("part-b.lex", blocks_b), ("part-a.lex", blocks_a)])

    words_b = [word for block in blocks_b for _, word, _ in block]
    states = read_states(LEXICON / "part-b.states", set(words_b))

    complete = [s[0] for w, s in states.items() if w in words_b]
    abridged = [s[1] for w, s in states.items() if w in words_b]
    print(f"part B: {len(words_b)} words in {len(blocks_b)} blocks (part A at {args.part_a})")
    for name, column in (("Complete Standard", complete), ("Abridged Standard", abridged)):
        print(f"  {name}: Never Ignore {column.count('0')}, Expedited skip {column.count('1')},"
              f" Always Ignore {column.count('9')}")
    if args.list:
        a_words = {word.lower() for block in blocks_a for _, word, _ in block}
        print("shared with part A:", " ".join(w for w in words_b if w in a_words) or "none")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
