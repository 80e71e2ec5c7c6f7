#!/usr/bin/env python3
"""The report page at scale: COUNT generated inputs (default 10,000) converted
with --report, then the page loaded in headless Chromium, which is asked how long
its script took to build the rows, to filter them by a word and by severity, and
to open a row with its picture. Prints the page's size and its size per input.
A benchmark, not a test: it checks nothing but that the page works.

The inputs: the riser example with its title numbered (an analysis job with a
picture), the database extraction example, and one job in ten with an unknown
menu (a reader's finding) and without its ocean menu (an ERROR), in folders of a
hundred.

Usage: bench/report.py [--count N] [--convert BUILD/kv3d-convert] [--work DIR] [--jobs N]
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service as ChromeService
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("bench/report.py: python3-selenium is needed (apt-get install chromium chromium-driver python3-selenium)")

here = pathlib.Path(__file__).resolve().parent
root = here.parent


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--convert", default=str(root / "build" / "kv3d-convert"))
    parser.add_argument("--work", default=str(root / "build-bench-report"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    convert = os.path.abspath(args.convert)
    work = pathlib.Path(args.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    (work / "jobs").mkdir(parents=True)

    riser = (root / "examples" / "riser.kv3").read_text(encoding="latin-1")
    extraction = (root / "examples" / "riser.ps3").read_text(encoding="latin-1")
    start = riser.index("***** MENU *****\nOcean - Properties")
    end = riser.index("***** MENU *****", start + 1)
    faulty = riser[:start] + "***** MENU *****\nOcean - Propertys\n2 1 1\nWater Depth\n350.0\n" + riser[end:]
    for i in range(args.count):
        folder = work / "jobs" / f"f{i // 100:03d}"
        folder.mkdir(exist_ok=True)
        if i % 10 == 9:
            (folder / f"faulty{i:05d}.kv3").write_text(faulty, encoding="latin-1")
        elif i % 3 == 1:
            (folder / f"extraction{i:05d}.ps3").write_text(extraction, encoding="latin-1")
        else:
            text = riser.replace("static installation check", f"case {i}")
            (folder / f"riser{i:05d}.kv3").write_text(text, encoding="latin-1")

    began = time.monotonic()
    subprocess.run([convert, "-q", "--jobs", str(args.jobs), "--report", "report.html", "jobs"], cwd=work,
                   stdout=subprocess.DEVNULL, check=False)
    took = time.monotonic() - began
    page = work / "report.html"
    size = page.stat().st_size
    print(f"{args.count} inputs converted with --jobs {args.jobs} in {took:.1f} s")
    print(f"page: {size / 1e6:.1f} MB, {size / args.count / 1000:.2f} kB per input")

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    profile = tempfile.mkdtemp(prefix="kv3d-chromium-")
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 f"--user-data-dir={profile}",
                 "--window-size=1400,1000"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(options=options, service=ChromeService(executable_path=shutil.which("chromedriver")))
    try:
        began = time.monotonic()
        driver.get(page.as_uri())
        WebDriverWait(driver, 120).until(lambda d: d.execute_script("return document.body.dataset.ready === '1'"))
        loaded = time.monotonic() - began
        ready = int(driver.execute_script("return document.body.dataset.readyMs"))
        rows = driver.execute_script("return document.querySelectorAll('#rows .input').length")
        measure = """
            var t = performance.now();
            var box = document.getElementById(arguments[0]);
            box.value = arguments[1];
            box.dispatchEvent(new Event(arguments[0] === 'filter' ? 'input' : 'change'));
            document.body.offsetHeight;
            return [performance.now() - t,
                    Array.prototype.filter.call(document.querySelectorAll('#rows .input'),
                                                function (r) { return !r.hidden; }).length];
        """
        word = driver.execute_script(measure, "filter", "faulty")
        clear = driver.execute_script(measure, "filter", "")
        severity = driver.execute_script(measure, "severity", "errors")
        opened = driver.execute_script("""
            var t = performance.now();
            location.hash = '#open=riser00000.kv3';
            window.dispatchEvent(new HashChangeEvent('hashchange'));
            document.body.offsetHeight;
            return performance.now() - t;
        """)
        print(f"browser: {rows} rows; page loaded and rows built in {loaded:.2f} s "
              f"(script done {ready} ms after the navigation began)")
        print(f"filter by a word: {word[0]:.0f} ms ({word[1]} rows), cleared: {clear[0]:.0f} ms, "
              f"by severity: {severity[0]:.0f} ms ({severity[1]} rows), a row opened with its picture: {opened:.0f} ms")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
