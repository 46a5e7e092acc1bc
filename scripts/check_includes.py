#!/usr/bin/env python3
"""Fails on an #include that runs the wrong way between folders or layers.

Usage: check_includes.py SOURCE_DIR [RULES_FILE]
Prints one line per offending include, naming the rule it breaks; exits 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+(["<])([^">]+)[">]')


def read_rules(path):
    rules = {"layers": [], "allow": {}, "free": [], "layer": {}}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "layer" and len(words) == 3:
                rules["layer"][words[1]] = words[2]
            elif words[0] == "allow" and len(words) >= 2:
                rules["allow"][words[1]] = set(words[2:])
            elif words[0] in ("layers", "free"):
                rules[words[0]] = words[1:]
            else:
                sys.exit(f"{path}: unknown rule line: {raw.strip()}")
    return rules


def layer_of(path, rules):
    if path in rules["layer"]:
        return rules["layer"][path]
    parts = path.split("/")
    if parts[0] == "platform":
        return "platform"
    if len(parts) > 2 and parts[1] in ("draw", "ui"):
        return parts[1]
    return "core"


def problems(source_dir, rules):
    folders = set(rules["allow"]) | set(rules["free"])
    for top in sorted(rules["allow"]):
        for dirpath, _, names in sorted(os.walk(os.path.join(source_dir, top))):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(dirpath, name)
                path = os.path.relpath(full, source_dir).replace(os.sep, "/")
                with open(full, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        quote, target = m.groups()
                        if quote == "<" and target.split("/")[0] not in folders:
                            continue  # a system or library header
                        why = broken_rule(path, target, quote, rules)
                        if why:
                            shown = f'"{target}"' if quote == '"' else f"<{target}>"
                            yield f"{path}:{number}: #include {shown}: {why}"


def broken_rule(path, target, quote, rules):
    folder, target_folder = path.split("/")[0], target.split("/")[0]
    if quote == "<":
        return 'a project header is included as a system one: write it in quotes'
    if target_folder in rules["free"]:
        return f"{target_folder}/ is for tools and tests; the program never includes it"
    if target_folder not in rules["allow"]:
        return f'an include names its folder from the top ("{folder}/...")'
    layers = rules["layers"]
    own, other = layer_of(path, rules), layer_of(target, rules)
    if layers.index(other) > layers.index(own):
        return f"a {own} file may not include a {other} file (layers: {' < '.join(layers)})"
    allowed = rules["allow"][folder]
    if target_folder != folder and target_folder not in allowed:
        listed = ", ".join(f"{a}/" for a in sorted(allowed)) or "no other folder"
        return f"{folder}/ may not include {target_folder}/ ({folder}/ may include {listed})"
    return None


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    source_dir = sys.argv[1]
    rules_file = sys.argv[2] if len(sys.argv) == 3 else os.path.join(os.path.dirname(__file__), "include_rules.txt")
    found = list(problems(source_dir, read_rules(rules_file)))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the rules in {rules_file}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
