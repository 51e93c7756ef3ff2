// Level 1 flown by touch, as a player's finger does it on a phone: tap to fly, pull the glider
// back from where the layout lines put it, let go, and wait for the flight to settle.

// Resolves once the game has run `count` more frames.
export const waitFrames = (page, count) => page.evaluate((wanted) => new Promise((resolve) => {
  const target = window.loftwingTimes.frames + wanted;
  const check = () => (window.loftwingTimes.frames >= target ? resolve() : setTimeout(check, 10));
  check();
}), count);

// The CSS pixel point of a layout line's window fractions (the canvas fills `viewport`).
export async function layoutPoint(game, what, viewport, from = 0) {
  const { line } = await game.waitForLine(new RegExp(`\\[Layout\\] layout ${what} `), { from, timeout: 120000 });
  const [, x, y] = line.match(/layout \S+ ([\d.]+) ([\d.]+) frame/);
  return { x: Number(x) * viewport.width, y: Number(y) * viewport.height };
}

// Taps a button where its `layout button NAME` line puts it.
export async function tapButton(game, name, viewport, from = 0) {
  const { line } = await game.waitForLine(new RegExp(`layout button ${name} `), { from, timeout: 120000 });
  const [, x, y] = line.match(/layout button \S+ ([\d.]+) ([\d.]+) frame/);
  await game.page.touchscreen.touchStart(Number(x) * viewport.width, Number(y) * viewport.height);
  await waitFrames(game.page, 2);
  await game.page.touchscreen.touchEnd();
}

// Presses play on the home screen, taps to fly and waits until launch mode has set in.
export async function tapToFly(game, viewport, from = 0) {
  await tapButton(game, 'btnPlay', viewport, from);
  const tap = await layoutPoint(game, 'tap_to_fly', viewport, from);
  const glider = await layoutPoint(game, 'glider', viewport, from);
  await game.page.touchscreen.touchStart(tap.x, tap.y);
  await waitFrames(game.page, 2);
  await game.page.touchscreen.touchEnd();
  await waitFrames(game.page, 30);
  return glider;
}

// Drags the waiting glider back to near the bottom of the screen and lets go.
export async function pullBack(game, glider, viewport) {
  const touch = game.page.touchscreen;
  await touch.touchStart(glider.x, glider.y);
  await waitFrames(game.page, 5);
  await touch.touchMove(glider.x, 0.75 * viewport.height);
  await waitFrames(game.page, 5);
  await touch.touchMove(glider.x, 0.93 * viewport.height);
  await waitFrames(game.page, 5);
  await touch.touchEnd();
}

// The whole flight; resolves with the distance the game settled on.
export async function flyLevelOne(game, viewport, from = 0) {
  await pullBack(game, await tapToFly(game, viewport, from), viewport);
  const launched = await game.waitForLine(/^info: \[Flight\] launched frame \d+$/, { from });
  const settled = await game.waitForLine(/^info: \[Flight\] settled at (\d+) m frame/,
    { from: launched.index, timeout: 120000 });
  return Number(settled.line.match(/settled at (\d+) m/)[1]);
}
