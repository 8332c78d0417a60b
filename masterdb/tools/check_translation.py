#!/usr/bin/env python3
"""Checks one language column of the master text tables against the English column.

    check_translation.py <Lang> <glossary.tsv> [--lengths]

<Lang> is the column suffix (Jap, Ger, Fra, Other). For every row of every table in
masterdb/tables that has a *_Eng text column, the <Lang> text must:
  - hold the inserts "**" and line breaks "//" in the same number and order as the English text,
    and the same escapes (\\r \\n \\t \\\\ \\#); stay empty or Null (\\N) where the English is;
  - keep one accelerator "&" where the English has one, none where it has none;
  - keep the English text's leading and trailing blanks (texts that are joined to others);
  - be the English text itself where that is a data name (default-name prefix, model name);
  - contain, for every glossary term found in the English text (case-insensitive, whole word,
    "-" read as a blank, a final plural "s"/"es" allowed), the glossary translation or one of
    the alternatives its note names as "alt: <translation>: <reason>" (several separated by " | "
    or "; "), anywhere in the text (German and Japanese join words into one).
    Each word of a translation may take a plural "s" or "x". A longer term found in the text
    hides the shorter terms inside it ("standby amplifier" is checked, "amplifier" there is not).
--lengths also lists captions (Name_* columns) more than 30 % longer than the English.
Prints one line per fault; the exit status is 1 when there is any.
"""
import glob
import os
import re
import sys

LANG = ''
TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tables')

# Names that stay as they are in every language: default-name prefixes, unit and module models,
# the maker's name.
DATA_NAME = re.compile(
    r'(?<![\w-])(?:(?:RM|SF|KZ|DS|Zone|Slot|Cin|Cout|OUTPTN|SS|SW|Ain|StandbyAmp)-[\w-]*'
    r'|[A-Z]{1,3}-\d+[A-Z0-9-]*(?:/[A-Z]{1,3}-\d+[A-Z0-9-]*)?|Teron Systems)(?![\w])')


def normalise(text):
    text = re.sub(r'&(?!&)', '', text).replace('&&', '&')
    return text.replace('\u00a0', ' ').replace('-', ' ').lower()


def english_pattern(term):
    words = [re.escape(w) for w in normalise(term).split()]
    return re.compile(r'(?<!\w)' + r'\s+'.join(words) + r'(?:s|es)?(?!\w)')


# A translation is found anywhere in the text: German and Japanese join words into one
# (Steuereingangsmodul, 制御入力設定).
def translation_pattern(text):
    words = [re.escape(w) + '[sx]?' for w in normalise(text).split()]
    return re.compile(r'\s+'.join(words))


def read_glossary(path):
    terms = []
    with open(path, encoding='utf-8') as f:
        lines = f.read().splitlines()
    for n, line in enumerate(lines[1:], 2):
        if not line.strip():
            continue
        cells = line.split('\t')
        if len(cells) < 2:
            sys.exit(f'{path}:{n}: a term and its translation are needed')
        note = cells[2] if len(cells) > 2 else ''
        accepted = [cells[1]] + re.findall(r'alt:\s*([^:|;]+?)\s*:', note)
        terms.append((cells[0], english_pattern(cells[0]), [translation_pattern(a) for a in accepted]))
    # Longest terms first, so that they hide the shorter terms inside them.
    terms.sort(key=lambda t: -len(t[0]))
    return terms


def term_faults(english, translated, terms):
    eng = normalise(DATA_NAME.sub(lambda m: '\0' * len(m.group(0)), english))
    own = normalise(translated)
    faults = []
    for term, pattern, accepted in terms:
        found = False
        for m in pattern.finditer(eng):
            found = True
            eng = eng[:m.start()] + '\0' * (m.end() - m.start()) + eng[m.end():]
        if found and not any(a.search(own) for a in accepted):
            faults.append(f'term "{term}" not translated as in the glossary')
    return faults


def row_faults(english, translated, terms):
    if english in ('', '\\N') or translated in ('', '\\N'):
        return [] if english == translated else ['empty or Null differs from the English']
    faults = []
    if re.findall(r'\*\*|//', english) != re.findall(r'\*\*|//', translated):
        faults.append('inserts ** and line breaks // differ')
    if re.findall(r'\\.', english) != re.findall(r'\\.', translated):
        faults.append('escapes differ')
    if len(re.findall(r'&(?!&)', english)) != len(re.findall(r'&(?!&)', translated)):
        faults.append('accelerator & differs')
    lead = lambda s: s[:len(s) - len(s.lstrip(' '))]
    trail = lambda s: s[len(s.rstrip(' ')):]
    # Japanese joins texts without blanks.
    if LANG != 'Jap' and (lead(english) != lead(translated) or trail(english) != trail(translated)):
        faults.append('leading or trailing blanks differ')
    if DATA_NAME.fullmatch(english) and translated != english:
        faults.append('a data name must stay as it is')
    return faults + term_faults(english, translated, terms)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    global LANG
    lang, terms = sys.argv[1], read_glossary(sys.argv[2])
    LANG = lang
    lengths = '--lengths' in sys.argv[3:]
    count = 0
    for path in sorted(glob.glob(os.path.join(TABLES, '*.tsv'))):
        name = os.path.basename(path)
        header = None
        with open(path, encoding='utf-8-sig') as f:
            lines = f.read().splitlines()
        for n, line in enumerate(lines, 1):
            if line.startswith('#') or (header is None and not line):
                continue
            cells = line.split('\t')
            if header is None:
                header = [c.split(':')[0] for c in cells]
                eng = next((i for i, h in enumerate(header) if h.endswith('_Eng')), None)
                own = next((i for i, h in enumerate(header) if h.endswith('_' + lang)), None)
                if eng is None or own is None or header[eng].startswith(('Dat_', )) and \
                        name in ('Font.tsv', 'FontSize.tsv'):
                    break
                continue
            faults = row_faults(cells[eng], cells[own], terms)
            if lengths and header[eng].startswith('Name_') and \
                    len(cells[own]) > 1.3 * len(cells[eng]) + 1:
                faults.append(f'{len(cells[own])} characters for {len(cells[eng])}')
            for fault in faults:
                count += 1
                print(f'{name}:{n}: {fault}: "{cells[eng]}" -> "{cells[own]}"')
    sys.exit(1 if count else 0)


if __name__ == '__main__':
    main()
