// The README's example input script: tap to fly, pull the glider back, let go. Its frames are the
// first ones on which level 1 takes input after the splash, the same on the desktop and the page.
export const LAUNCH_SCRIPT = `# tap to fly, pull back, let go
250 down 0.5 0.771
251 up 0.5 0.771
280 down 0.5 0.567
290 move 0.5 0.75
300 move 0.5 0.93
301 up 0.5 0.93
`;
