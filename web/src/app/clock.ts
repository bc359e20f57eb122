// The skin's own clock for its guards and the game's ticks: the page's time, which a test may
// move on by hand as the desktop app's tests step Qt's animation clock.
export class Clock {
  private skew = 0;

  now(): number {
    return performance.now() + this.skew;
  }

  advance(ms: number): void {
    this.skew += ms;
  }
}
