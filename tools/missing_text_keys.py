#!/usr/bin/env python3
"""Lists the text keys each table in data/text/ lacks, so new keys can be translated.

A key is wanted when the English table has it or when the game uses it: a LocalizedText "Term"
or a PlaceholderSceneLabel "Format" in data/scenes/ and data/templates/, or a "credits." string in
data/credits.json. (Keys named only in code, such as the system dialogs', are checked by the test
suite's TextTables tests.) Keys a table has but English lacks are listed as unknown.

Usage: python3 tools/missing_text_keys.py [--data DIR]
Exit status: 0 when every table is complete, 1 otherwise.
"""

import argparse
import json
import os
import sys


def used_keys(data):
    keys = {}

    def visit(node, where):
        if isinstance(node, list):
            for item in node:
                visit(item, where)
        elif isinstance(node, dict):
            kind = node.get("type")
            if kind == "LocalizedText" and isinstance(node.get("Term"), str):
                keys.setdefault(node["Term"], where)
            if kind == "PlaceholderSceneLabel":
                keys.setdefault(node.get("Format", "scene.number"), where)
            for value in node.values():
                visit(value, where)

    for folder in ("scenes", "templates"):
        for root, _, files in os.walk(os.path.join(data, folder)):
            for name in sorted(files):
                if name.endswith(".json"):
                    path = os.path.join(root, name)
                    with open(path, encoding="utf-8") as f:
                        visit(json.load(f), os.path.relpath(path, data))

    def credits(node):
        if isinstance(node, str) and node.startswith("credits."):
            keys.setdefault(node, "credits.json")
        elif isinstance(node, list):
            for item in node:
                credits(item)
        elif isinstance(node, dict):
            for value in node.values():
                credits(value)

    with open(os.path.join(data, "credits.json"), encoding="utf-8") as f:
        credits(json.load(f))
    return keys


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="List the text keys missing per table.")
    parser.add_argument("--data", default=os.path.join(here, "..", "data"))
    args = parser.parse_args(argv)

    tables = {}
    folder = os.path.join(args.data, "text")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                tables[name] = json.load(f)
    english = tables.get("en.json", {}).get("entries", {})
    wanted = dict((key, "en.json") for key in english)
    wanted.update(used_keys(args.data))

    complete = True
    for name, table in tables.items():
        entries = table.get("entries", {})
        missing = sorted(key for key in wanted if not entries.get(key))
        unknown = sorted(key for key in entries if key not in english)
        if not missing and not unknown:
            continue
        complete = False
        print("%s (%s):" % (name, table.get("language", "?")))
        for key in missing:
            source = english.get(key)
            print("  missing %s  (used in %s%s)" % (
                key, wanted[key], "; English: \"%s\"" % source if source else ""))
        for key in unknown:
            print("  unknown %s  (English has no such key)" % key)
    if complete:
        print("every table has every key (%d keys, %d tables)" % (len(wanted), len(tables)))
    return 0 if complete else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
