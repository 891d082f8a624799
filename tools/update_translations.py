#!/usr/bin/env python3
"""Refreshes resources/translations/velkaro_{tr,en,az}.ts from the sources (lupdate) and fills every
message from phrases.tsv (context, source, tr, en, az; tab-separated). Prints what is still missing
and exits 1 when anything is, so a forgotten text shows up at once. With --check it only verifies the committed files."""
import csv, os, subprocess, sys
import xml.etree.ElementTree as ET

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
tdir = os.path.join(root, 'resources', 'translations')
langs = ['tr', 'en', 'az']
ts = [os.path.join(tdir, f'velkaro_{l}.ts') for l in langs]
check_only = '--check' in sys.argv  # the test suite: verify the committed files, change nothing
if not check_only:
    lupdate = next((p for p in ('/usr/lib/qt5/bin/lupdate', 'lupdate') if os.path.exists(p) or p == 'lupdate'))
    subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', os.path.join(root, 'src'), '-ts'] + ts,
                   check=True)

phrases = {}
with open(os.path.join(tdir, 'phrases.tsv'), encoding='utf-8') as f:
    for row in csv.reader(f, delimiter='\t'):
        if not row or row[0].startswith('#'):
            continue
        ctx, src = row[0], row[1].replace('\\n', '\n')
        phrases[(ctx, src)] = [c.replace('\\n', '\n') for c in row[2:5]]

missing = 0
for i, (lang, path) in enumerate(zip(langs, ts)):
    tree = ET.parse(path)
    for ctx in tree.getroot().iter('context'):
        name = ctx.findtext('name')
        for msg in ctx.iter('message'):
            src = msg.findtext('source')
            tr = msg.find('translation')
            text = phrases.get((name, src))
            if check_only:
                if tr is None or not tr.text or tr.attrib.get('type') == 'unfinished':
                    missing += 1
                    print(f'untranslated {lang}: {name} | {src!r}')
            elif text and text[i]:
                tr.text = text[i]
                tr.attrib.pop('type', None)
            else:
                missing += 1
                print(f'missing {lang}: {name} | {src!r}')
    if not check_only:
        tree.write(path, encoding='utf-8', xml_declaration=True)
sys.exit(1 if missing else 0)
