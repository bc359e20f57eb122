// A player's face, drawn as the desktop app draws it: each SVG layer rendered on its own, its
// colours multiplied by the layer's tint with its alpha kept, the layers stacked bottom to top.
import type { Shown } from './core';

const pictures = new Map<string, Promise<HTMLImageElement>>();

function picture(id: string): Promise<HTMLImageElement> {
  let found = pictures.get(id);
  if (!found) {
    found = new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = () => reject(new Error(`no picture ${id}`));
      image.src = `portrait/${id}.svg`;
    });
    pictures.set(id, found);
  }
  return found;
}

// One layer into `scratch`: the picture, multiplied by the tint, cut back to its own shape.
function tinted(scratch: CanvasRenderingContext2D, image: HTMLImageElement, color: string, side: number) {
  scratch.globalCompositeOperation = 'source-over';
  scratch.clearRect(0, 0, side, side);
  scratch.drawImage(image, 0, 0, side, side);
  scratch.globalCompositeOperation = 'multiply';
  scratch.fillStyle = color;
  scratch.fillRect(0, 0, side, side);
  scratch.globalCompositeOperation = 'destination-in';
  scratch.drawImage(image, 0, 0, side, side);
}

export async function drawFace(canvas: HTMLCanvasElement, face: Shown): Promise<void> {
  const side = canvas.width;
  const layers = (face.layers ?? []).filter((l) => l.picture !== '');
  const images = await Promise.all(layers.map((l) => picture(l.picture).catch(() => null)));
  const scratchCanvas = document.createElement('canvas');
  scratchCanvas.width = scratchCanvas.height = side;
  const scratch = scratchCanvas.getContext('2d');
  const out = canvas.getContext('2d');
  if (!scratch || !out) return;
  out.clearRect(0, 0, side, side);
  layers.forEach((layer, i) => {
    const image = images[i];
    if (!image) return;
    tinted(scratch, image, layer.color, side);
    out.drawImage(scratchCanvas, 0, 0);
  });
}
