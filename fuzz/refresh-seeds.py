#!/usr/bin/env python3
"""Writes the corpus seeds that come from the shipped files, from today's scenes and templates.

fuzz_scene_loader:      scene-<Name>.json, each scene of assets/scenes/build.json as it is;
                        template-<Path>.json, a scene whose only object is the template's body.
fuzz_template_instance: template-<Path>.json, an instance of the template that overrides its root's fields
                        with their own values.
In a scene, references start at the scene's root objects: a template's references (from below its root) get
the root's name in front. Other seeds (edge-*, instance-*) are left alone. Usage: fuzz/refresh-seeds.py
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
# Template families the seeds cover: each template file below these folders of assets/resources.
TEMPLATES = ["Props/Furniture", "World/TitleScreen"]


def rooted(value, root):
    """`value` with every {"ref": path} made to start at `root`."""
    if isinstance(value, dict):
        out = {}
        for k, v in value.items():
            if k == "ref" and isinstance(v, str):
                out[k] = root if v in ("", ".") else root + "/" + v
            else:
                out[k] = rooted(v, root)
        return out
    if isinstance(value, list):
        return [rooted(v, root) for v in value]
    return value


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def templates():
    base = os.path.join(ASSETS, "resources")
    for family in TEMPLATES:
        folder = os.path.join(base, family)
        files = [folder + ".json"] if os.path.isfile(folder + ".json") else sorted(
            os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".json"))
        for f in files:
            yield os.path.relpath(f, base)[: -len(".json")]


def main():
    loader = os.path.join(CORPUS, "fuzz_scene_loader")
    instance = os.path.join(CORPUS, "fuzz_template_instance")
    for d in (loader, instance):
        for n in os.listdir(d):
            if n.startswith("scene-") or n.startswith("template-"):
                os.remove(os.path.join(d, n))
    with open(os.path.join(ASSETS, "scenes", "build.json")) as f:
        build = json.load(f)
    for entry in build.get("scenes", build) if isinstance(build, dict) else build:
        path = entry if isinstance(entry, str) else entry.get("path", entry.get("file", ""))
        name = os.path.splitext(os.path.basename(path))[0]
        with open(os.path.join(ASSETS, "scenes", name + ".json")) as f:
            scene = f.read()
        with open(os.path.join(loader, "scene-" + name + ".json"), "w") as f:
            f.write(scene)
    for t in templates():
        with open(os.path.join(ASSETS, "resources", t + ".json")) as f:
            body = json.load(f)
        seed = "template-" + t.replace("/", "-") + ".json"
        root = body["name"]
        write(os.path.join(loader, seed), {"scene": "Fuzz", "objects": [rooted(body, root)]})
        copy = {"template": t, "name": "Copy", "position": [1.5, -2, 0]}
        overrides = {c["type"]: rooted(c["fields"], "Copy") for c in body.get("components", [])
                     if c.get("fields") and c["type"] not in ("Transform", "RectTransform")}
        if overrides:
            copy["override"] = overrides
        write(os.path.join(instance, seed), copy)
    return 0


if __name__ == "__main__":
    sys.exit(main())
