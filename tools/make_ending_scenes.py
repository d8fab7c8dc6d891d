#!/usr/bin/python3
"""Writes the scenes after the last one: the two ending pictures and the menu after the end.

    /usr/bin/python3 tools/make_ending_scenes.py

data/scenes/ending_true.json and ending_false.json each show their ending's picture
(tools/make_ending_art.py) with its closing lines and a Credits button leading to the menu after
the end. data/scenes/after_end_menu.json is the main menu as it is, without the splash, with its
interface opening on the credits: re-run this after editing the main menu so the two stay alike.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "data" / "scenes"
AFTER_END_MENU = 42


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "AnchorMin": list(anchor), "AnchorMax": list(anchor),
            "Pivot": list(pivot), "AnchoredPosition": list(position), "SizeDelta": list(size)}


def label(name, term, position, size, font, colour="#f4f1e8"):
    return {"name": name, "components": [
        rect((0.5, 1), position, size),
        {"type": "Text", "Content": term, "FontSize": font, "Alignment": "MiddleCenter",
         "Color": colour, "RaycastTarget": False},
        {"type": "LocalizedText", "Term": term}]}


def credits_button():
    fill = {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1],
            "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]}
    return {"name": "Credits Button", "components": [
        rect((0.5, 0), (0, 40), (360, 72), (0.5, 0)),
        {"type": "Image", "Sprite": "Placeholder/Button"},
        {"type": "Button", "OnClick": [
            {"Target": "flow.menu", "Method": "OnButtonClick", "Argument": AFTER_END_MENU}]}],
        "children": [{"name": "Label", "components": [
            fill, {"type": "Text", "Content": "ending.to_credits", "FontSize": 32,
                   "Alignment": "MiddleCenter", "Color": "#f4f1e8", "RaycastTarget": False},
            {"type": "LocalizedText", "Term": "ending.to_credits"}]}]}


def ending_scene(name, which, background, music, ambience):
    keys = f"ending.{which}.picture"
    return {"name": name, "objects": [
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "OrthographicSize": 5, "BackgroundColor": background}]},
        {"id": "picture", "name": "Ending Picture", "scale": [1.15, 1.15, 1],
         "components": [{"type": "SpriteRenderer", "Sprite": f"ending/{which.capitalize()}",
                         "Color": "#ffffff", "SortingOrder": 0}]},
        {"name": "Flow", "components": [{"type": "MainMenuController", "id": "flow.menu"}]},
        {"id": "ui", "template": "Prefabs/InGameUI", "children": [
            {"name": "Ending Caption", "components": [
                rect((0.5, 1), (0, -140), (1000, 170), (0.5, 1)),
                {"type": "Image", "Color": "#1e1a14b0", "RaycastTarget": False}],
             "children": [
                label("Title", f"{keys}.title", (0, -40), (960, 70), 56),
                label("Line", f"{keys}.text", (0, -118), (960, 70), 26)]},
            credits_button()]},
        {"template": "Prefabs/MusicController"},
        {"name": "Music", "tag": "Music",
         "components": [{"type": "AudioSource", "Clip": music, "Loop": True}]},
        {"name": "Ambience",
         "components": [{"type": "AudioSource", "Clip": ambience, "Loop": True}]}]}


def after_end_menu():
    menu = json.loads((SCENES / "main_menu.json").read_text())
    menu["name"] = "AfterEndMenu"
    menu["objects"] = [o for o in menu["objects"] if o.get("name") not in ("Splash Canvas", "Splash")]
    for o in menu["objects"]:
        for component in o.get("components", []):
            if component["type"] == "UIController":
                component["AfterEnd"] = True
    return menu


def write(file, scene):
    (SCENES / file).write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


def main():
    write("ending_true.json", ending_scene("EndingTrue", "true", "#fbe7c4", "menu_music",
                                           "forest_ambience"))
    write("ending_false.json", ending_scene("EndingFalse", "false", "#1a1624", "scene_music",
                                            "cave_ambience"))
    write("after_end_menu.json", after_end_menu())


if __name__ == "__main__":
    main()
