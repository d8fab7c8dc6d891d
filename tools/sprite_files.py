"""What every art generator shares: a blank canvas, and a sprite saved with its JSON."""
import json

from PIL import Image, ImageDraw


def canvas(w, h):
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def save_sprite(out, ppu, name, image, pivot):
    out.mkdir(parents=True, exist_ok=True)
    image.save(out / f"{name}.png")
    (out / f"{name}.json").write_text(json.dumps({"pixelsPerUnit": ppu, "pivot": pivot}) + "\n")
