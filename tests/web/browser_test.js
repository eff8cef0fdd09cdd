// The browser build, played as a phone's player would: in headless Chromium (WebGL 2 on
// SwiftShader), by touch, against the page served from this machine.
//   node tests/web/browser_test.js SITE_DIR SCREENSHOT_DIR
// Passes when the page reaches the consent dialog and the main menu, a quick match starts by
// touch and is steered with a finger on the joystick while another finger taps Pass, a reload
// finds the consent answer and the preferences kept, the mouse presses buttons, and the canvas
// follows a turn of the phone. Any error thrown on the page fails it.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [siteDir, shotDir] = process.argv.slice(2);
if (!siteDir || !shotDir) {
  console.error("usage: node tests/web/browser_test.js SITE_DIR SCREENSHOT_DIR");
  process.exit(2);
}

// The page at the game's reference size, as a landscape phone with a touch screen.
const VIEW = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// Where the screens put their buttons at 1280x720 (top-left origin).
const AT = {
  consent: [830, 490],
  play: [640, 400],
  quickMatch: [250, 370],
  next: [1140, 660],
  adClose: [1010, 110],
  kickOff: [640, 650],
  joystick: [170, 550],
  pass: [1010, 610],
};
// Every wait has a bound: a page that stops answering fails the test instead of hanging it.
const STEP_MS = 60000;
const DOWNLOAD_BUDGET_BYTES = 4 * 1024 * 1024;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
let passes = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (ok) passes++;
  else failures++;
  return ok;
}

function serve(dir) {
  // Port 0: the system picks a free one, and the server says which.
  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", dir, "0"],
                       { stdio: ["ignore", "pipe", "pipe"] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("the local server did not start")), 10000);
    server.stdout.on("data", (chunk) => {
      const m = /port (\d+)/.exec(chunk.toString());
      if (m) {
        clearTimeout(timer);
        resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
      }
    });
    server.on("exit", (code) => reject(new Error(`the local server exited (${code})`)));
  });
}

class Page {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.lines = [];
    this.errors = [];
    page.on("console", (m) => this.lines.push(m.text()));
    page.on("pageerror", (e) => this.errors.push(String(e)));
  }
  // Waits for a console line that contains `text`, from line `from` on; returns its index.
  async line(text, from = 0, ms = STEP_MS) {
    const end = Date.now() + ms;
    for (;;) {
      const i = this.lines.findIndex((l, n) => n >= from && l.includes(text));
      if (i >= 0) return i;
      if (Date.now() > end) throw new Error(`no console line "${text}" within ${ms / 1000} s`);
      await sleep(100);
    }
  }
  touch(type, points) {
    return this.cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(([x, y, id]) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  // A finger down long enough for a slow software-drawn frame to see it, then up.
  async tap([x, y], holdMs = 300) {
    await this.touch("touchStart", [[x, y, 1]]);
    await sleep(holdMs);
    await this.touch("touchEnd", []);
  }
  async storedFile(name) {
    return this.page.evaluate((n) => {
      try {
        return FS.readFile("/persist/kickabout/" + n, { encoding: "utf8" });
      } catch (e) {
        return null;
      }
    }, name);
  }
  // What the browser itself has stored for the page (IndexedDB), not the game's memory.
  async storedInBrowser(name) {
    return this.page.evaluate((n) => new Promise((resolve) => {
      const open = indexedDB.open("/persist");
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) return resolve(null);
        const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/persist/kickabout/" + n);
        get.onsuccess = () => {
          const v = get.result;
          resolve(v && v.contents ? new TextDecoder().decode(v.contents) : null);
        };
        get.onerror = () => resolve(null);
      };
    }), name);
  }
}

// True when the consent dialog's white panel covers the middle of the canvas: a patch of the page
// as the player sees it, decoded by the browser itself.
async function consentShown(p) {
  const png = await p.page.screenshot({ encoding: "base64", clip: { x: 600, y: 380, width: 8, height: 8 } });
  return p.page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    for (let i = 0; i < px.length; i += 4) if (px[i] < 230 || px[i + 1] < 230 || px[i + 2] < 230) return false;
    return true;
  }, png);
}

async function main() {
  const site = fs.readdirSync(siteDir);
  for (const f of ["index.html", "kickabout.js", "kickabout.wasm", "kickabout.data"]) {
    if (!site.includes(f)) throw new Error(`${siteDir} has no ${f}`);
  }
  const download = ["kickabout.wasm", "kickabout.data"]
    .map((f) => fs.statSync(path.join(siteDir, f)).size).reduce((a, b) => a + b, 0);
  check(download <= DOWNLOAD_BUDGET_BYTES,
        `download (wasm + data) is ${(download / 1048576).toFixed(2)} MiB, at most 4 MiB`);

  const { server, url } = await serve(siteDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kickabout-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.KICKABOUT_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(VIEW);
    const p = new Page(page, await page.createCDPSession());

    // --- First visit: consent, menu, a quick match. ---
    await page.goto(url, { waitUntil: "load", timeout: STEP_MS });
    await page.waitForFunction(() => window.kickaboutFirstFrameMs !== undefined, { timeout: STEP_MS });
    const firstFrame = await page.evaluate(() => window.kickaboutFirstFrameMs);
    // A figure for docs/benchmarks.md, not a pass mark: speed is not judged by a timed test.
    console.log(`first frame ${Math.round(firstFrame)} ms after the page was opened`);
    check(p.lines.some((l) => l.startsWith("Running in the browser: 1280x720 pixels")), "the canvas has the page's size in pixels");

    // The game asks for consent as soon as the ad network starts.
    await p.line("Google Mobile Ads Initializing.");
    const endAsk = Date.now() + STEP_MS;
    while (!(await consentShown(p)) && Date.now() < endAsk) await sleep(200);
    check(await consentShown(p), "the consent dialog is shown on a first visit");
    await p.tap(AT.consent);
    const menuAt = await p.line("Creating banner view.");
    check(!(await consentShown(p)), "the consent dialog has gone");
    await sleep(800);
    await page.screenshot({ path: path.join(shotDir, "web-menu.png") });
    check(true, "the main menu is reached (its banner is created)");

    await p.tap(AT.play);
    await sleep(1500);
    await p.tap(AT.quickMatch);
    await p.line("QuickMatchBtnclick", menuAt);
    await sleep(2000);
    const beforeNext = p.lines.length;
    await p.tap(AT.next);
    await p.line("opponent team index=", beforeNext);
    // The interstitial before kick-off: tapped away once its Close is offered.
    const adAt = await p.line("Interstitial ad full screen content opened.", beforeNext);
    const endAd = Date.now() + STEP_MS;
    while (!p.lines.slice(adAt).some((l) => l.includes("Interstitial ad full screen content closed.")) && Date.now() < endAd) {
      await sleep(700);
      await p.tap(AT.adClose);
    }
    await p.line("Interstitial ad full screen content closed.", adAt, 1000);
    await sleep(1500);
    const beforeKickOff = p.lines.length;
    await p.tap(AT.kickOff);
    await p.line("Game started", beforeKickOff);
    await sleep(3000);
    const still = await page.screenshot({ encoding: "base64" });

    // Two fingers at once: one holds the joystick and steers up and to the right while the
    // other taps Pass. Each touch event lists every finger still down; one left out is lifted.
    const [jx, jy] = AT.joystick;
    const stick = { x: jx - 90, y: jy - 90, width: 180, height: 180 };
    const idleStick = await page.screenshot({ encoding: "base64", clip: stick });
    await p.touch("touchStart", [[jx, jy, 1]]);
    for (let i = 1; i <= 10; i++) {
      await p.touch("touchMove", [[jx + 6 * i, jy - 4 * i, 1]]);
      await sleep(100);
    }
    const held = [jx + 60, jy - 40, 1];
    for (let i = 0; i < 3; i++) {
      await p.touch("touchStart", [held, [AT.pass[0], AT.pass[1], 2]]);
      await sleep(300);
      await p.touch("touchMove", [held]);
      await sleep(300);
    }
    await sleep(1000);
    const heldStick = await page.screenshot({ encoding: "base64", clip: stick });
    const steered = await page.screenshot({ encoding: "base64" });
    fs.writeFileSync(path.join(shotDir, "web-match.png"), Buffer.from(steered, "base64"));
    await p.touch("touchEnd", []);
    check(heldStick !== idleStick, "the joystick follows the finger that holds it while Pass is tapped");
    check(steered !== still, "the match goes on under the fingers (the picture moves)");

    const prefsBefore = await p.storedInBrowser("prefs.json");
    const consentBefore = await p.storedInBrowser("consent.json");
    check(consentBefore !== null && /"consent"\s*:\s*true/.test(consentBefore),
          `the consent answer is in the browser's storage (${consentBefore})`);
    check(prefsBefore !== null, "the preferences are in the browser's storage");

    // --- Second visit: nothing asked again, everything kept. ---
    const linesBefore = p.lines.length;
    await page.reload({ waitUntil: "load", timeout: STEP_MS });
    await page.waitForFunction(() => window.kickaboutFirstFrameMs !== undefined, { timeout: STEP_MS });
    await p.line("Creating banner view.", linesBefore);
    check(!(await consentShown(p)), "after a reload the consent dialog is not asked again");
    const prefsAfter = await p.storedFile("prefs.json");
    const consentAfter = await p.storedFile("consent.json");
    check(consentAfter === consentBefore, "after a reload the game reads the same consent answer");
    check(prefsAfter === prefsBefore, "after a reload the game reads the same preferences");

    // The mouse plays as a finger does.
    const beforeClicks = p.lines.length;
    await page.mouse.click(AT.play[0], AT.play[1], { delay: 300 });
    await sleep(1500);
    await page.mouse.click(AT.quickMatch[0], AT.quickMatch[1], { delay: 300 });
    await p.line("QuickMatchBtnclick", beforeClicks);
    check(true, "the mouse presses the menu's buttons");

    // A phone turned upright, with two device pixels to a page pixel: the canvas follows.
    const beforeTurn = p.lines.length;
    await page.setViewport({ ...VIEW, width: 540, height: 960, deviceScaleFactor: 2 });
    await p.line("The page is now 1080x1920 pixels", beforeTurn, 15000);
    await page.setViewport(VIEW);
    await p.line("The page is now 1280x720 pixels", beforeTurn, 15000);
    check(true, "the canvas follows rotation and the device's pixel ratio");

    check(p.errors.length === 0, `no error thrown on the page${p.errors.length ? ": " + p.errors.join(" | ") : ""}`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  () => {
    console.log(`${passes} passed, ${failures} failed`);
    process.exit(failures ? 1 : 0);
  },
  (e) => {
    console.log(`FAIL ${e.message}`);
    console.log(`${passes} passed, ${failures + 1} failed`);
    process.exit(1);
  });
