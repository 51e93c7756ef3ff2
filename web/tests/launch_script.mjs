// The README's example input script: play on the home screen, then tap to fly, pull the glider
// back, let go. Its frames are the first ones on which the home screen and then level 1 take input
// after the splash, the same on the desktop and the page.
export const LAUNCH_SCRIPT = `# play, on the home screen
238 down 0.5 0.7708
239 up 0.5 0.7708
# tap to fly, pull back, let go
293 down 0.5 0.771
294 up 0.5 0.771
323 down 0.5 0.567
333 move 0.5 0.75
343 move 0.5 0.93
344 up 0.5 0.93
`;
