#!/usr/bin/env python3
"""The page of kv3d-convert --report in a real headless browser (Chromium driven
through chromedriver by Selenium).

    report_page_test.py --convert BUILD/kv3d-convert --examples examples --work BUILD/report-page

Converts a copy of the examples, a job with a hostile title and an unknown menu
whose name is markup, and an input that does not exist, into one page; loads it,
and checks: no script error on the console, one row per input, the text and
severity filters, a row's diagnostics on a click, the side view of the riser
(opened by "#open=riser.kv3") with one mark per node, and that nothing of the
hostile texts became an element. Screenshots are kept in the work folder.

Exit status 77 (skipped) when the browser or Selenium is missing, except under CI
(CI=true), where they are installed and their absence is a failure.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
HOSTILE_TITLE = "<img src=x onerror=alert(1)>"
HOSTILE_MENU = "No <script>window.kv3dHacked=1</script> Menu"

# The examples, as a folder converts them (the module extensions, sorted).
EXAMPLES = [
    "dynamic.kv3", "histogram.hs3", "life_frequency.lf3", "lifetime.lft", "offset_study.lp3",
    "riser.kv3", "riser.ps3", "riser_clearance.cl3", "riser_frequency.pr3", "riser_modes.pm3",
    "scr_modes.md3", "vessel/vessel.kv3",
]


def missing(what):
    if os.environ.get("CI") == "true":
        print(f"FAILED: {what} is missing, and CI installs it (.ci/run)")
        sys.exit(1)
    print(f"SKIPPED: {what} is missing (apt-get install chromium chromium-driver python3-selenium)")
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.chrome.service import Service as ChromeService
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    # Debian's python3-selenium is seen by Debian's own interpreter.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    missing("python3-selenium")

WAIT = 60  # seconds: generous, the machine is shared


def hostile_job(riser: pathlib.Path) -> str:
    """The riser with a hostile title and, in place of its ocean menu, an unknown
    menu whose name is markup: a reader's finding on line 32 and the ERROR of the
    missing water depth in the keyword file."""
    text = riser.read_text(encoding="latin-1")
    text = text.replace("Steel catenary riser - static installation check", HOSTILE_TITLE)
    start = text.index("***** MENU *****\nOcean - Properties")
    end = text.index("***** MENU *****", start + 1)
    return text[:start] + f"***** MENU *****\n{HOSTILE_MENU}\n2 1 1\nColumn\n1\n" + text[end:]


def browser(profile: str):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 f"--user-data-dir={profile}",
                 "--window-size=1400,1100"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = ChromeService(executable_path=shutil.which("chromedriver"))
    driver = webdriver.Chrome(options=options, service=service)
    driver.set_page_load_timeout(WAIT)
    return driver


def visible_rows(driver):
    return [r for r in driver.find_elements(By.CSS_SELECTOR, "#rows .input") if r.is_displayed()]


def row_names(driver):
    return [r.find_element(By.CSS_SELECTOR, ".name").text for r in visible_rows(driver)]


def load(driver, url):
    driver.get(url)
    WebDriverWait(driver, WAIT).until(
        lambda d: d.execute_script("return document.body.dataset.ready === '1'"))


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def check_riser(driver):
    """The riser's row, opened: its side view and plan."""
    side = WebDriverWait(driver, WAIT).until(lambda d: d.find_element(By.CSS_SELECTOR, "#rows .detail svg.side"))
    check(len(side.find_elements(By.CSS_SELECTOR, "circle.node")) == 61, "marks in the side view")
    check(len(side.find_elements(By.CSS_SELECTOR, "circle.node.generated")) == 59, "generated marks")
    check(len(side.find_elements(By.CSS_SELECTOR, "line.water")) == 1, "water line")
    check(len(side.find_elements(By.CSS_SELECTOR, "line.seabed")) == 1, "seabed")
    check(side.find_element(By.CSS_SELECTOR, "path.element").get_attribute("d").count("M") == 1, "element")
    names_shown = [t.text for t in side.find_elements(By.CSS_SELECTOR, "text.axis-name")]
    check(names_shown == ["X", "Z"], f"axes: {names_shown}")
    plan = driver.find_element(By.CSS_SELECTOR, "#rows .detail svg.plan")
    check([t.text for t in plan.find_elements(By.CSS_SELECTOR, "text.axis-name")] == ["X", "Y"], "plan axes")
    check(len(driver.find_elements(By.CSS_SELECTOR, "#rows .detail")) == 1, "one row open")
    legend = driver.find_element(By.CSS_SELECTOR, "#rows .detail ul.legend").text
    check("assumed placement" in legend and "not drawn" in legend, f"legend: {legend}")
    errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
    check(not errors, f"console errors: {errors}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--convert", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    args.convert = os.path.abspath(args.convert)
    if not shutil.which("chromium"):
        missing("chromium")
    if not shutil.which("chromedriver"):
        missing("chromium-driver")

    work = pathlib.Path(args.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    (work / "jobs").mkdir(parents=True)
    shutil.copytree(args.examples, work / "jobs" / "examples")
    (work / "jobs" / "hostile").mkdir()
    (work / "jobs" / "hostile" / "hostile.kv3").write_text(
        hostile_job(pathlib.Path(args.examples) / "riser.kv3"), encoding="latin-1")
    (work / "pages").mkdir()

    inputs = ["jobs/examples", "jobs/hostile/hostile.kv3", "jobs/missing.kv3"]
    run = subprocess.run([args.convert, "-q", "--report", "pages/report.html"] + inputs, cwd=work,
                         capture_output=True, text=True, encoding="latin-1", timeout=300)
    check(run.returncode == 2, f"exit status {run.returncode} (an input is missing): {run.stderr}")
    # Standard output keeps the paths of the outputs, as without --report.
    printed = run.stdout.splitlines()
    check(str(work / "jobs/examples/riser.KEY") in printed and str(work / "jobs/hostile/hostile.KEY") in printed
          and len(printed) == 18, f"standard output: {printed}")
    page = work / "pages" / "report.html"
    check(page.is_file(), "no page written")
    # The same examples in two workers: the models reach the page through the
    # workers' records.
    run = subprocess.run([args.convert, "-q", "--jobs", "2", "--report", "pages/workers.html", "jobs/examples"],
                         cwd=work, capture_output=True, text=True, encoding="latin-1", timeout=300)
    check(run.returncode == 0, f"exit status {run.returncode} in workers: {run.stderr}")

    names = [f"jobs/examples/{name}" for name in EXAMPLES] + ["jobs/hostile/hostile.kv3", "jobs/missing.kv3"]
    profile = tempfile.mkdtemp(prefix="kv3d-chromium-")
    driver = browser(profile)
    try:
        url = page.as_uri()
        load(driver, url)
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        check(not errors, f"console errors: {errors}")
        check(row_names(driver) == names, f"rows: {row_names(driver)}")
        check(driver.find_element(By.ID, "shown").text == "showing 14 of 14", "count shown")
        # The page asks for nothing outside itself.
        resources = driver.execute_script(
            "return performance.getEntriesByType('resource').map(function (e) { return e.name; })")
        check(resources == [], f"resources loaded: {resources}")

        # Links are relative to the page's folder.
        link = [r for r in visible_rows(driver) if r.find_element(By.CSS_SELECTOR, ".name").text ==
                "jobs/examples/riser.kv3"][0].find_element(By.CSS_SELECTOR, ".outputs a")
        check(link.get_attribute("href") == (work / "jobs/examples/riser.KEY").as_uri(), link.get_attribute("href"))
        check(link.get_dom_attribute("href") == "../jobs/examples/riser.KEY", link.get_dom_attribute("href"))

        # The text filter narrows the rows (the word is in the file names and the
        # modules of the two modes jobs only), the severity filter too.
        box = driver.find_element(By.ID, "filter")
        box.send_keys("modes")
        WebDriverWait(driver, WAIT).until(lambda d: len(visible_rows(d)) == 2)
        check(row_names(driver) == ["jobs/examples/riser_modes.pm3", "jobs/examples/scr_modes.md3"],
              f"filtered: {row_names(driver)}")
        box.clear()
        box.send_keys(" ")  # an input event with an empty filter
        WebDriverWait(driver, WAIT).until(lambda d: len(visible_rows(d)) == 14)
        severity = Select(driver.find_element(By.ID, "severity"))
        severity.select_by_value("failed")
        WebDriverWait(driver, WAIT).until(lambda d: len(visible_rows(d)) == 1)
        check(row_names(driver) == ["jobs/missing.kv3"], f"not converted: {row_names(driver)}")
        severity.select_by_value("errors")
        WebDriverWait(driver, WAIT).until(lambda d: row_names(d) == ["jobs/hostile/hostile.kv3"])

        # A click opens the row's diagnostics: the output's ERROR with its menu,
        # the reader's finding with its file and line, the hostile texts as text.
        row = visible_rows(driver)[0]
        check([c.text for c in row.find_elements(By.CSS_SELECTOR, ".n")] == ["1", "0", "0", "1"],
              "counts of the hostile job")
        check(row.find_element(By.CSS_SELECTOR, ".c-title").text == HOSTILE_TITLE, "title cell")
        row.find_element(By.CSS_SELECTOR, ".name").click()
        detail = WebDriverWait(driver, WAIT).until(lambda d: d.find_element(By.CSS_SELECTOR, "#rows .detail"))
        items = [li.text for li in detail.find_elements(By.CSS_SELECTOR, "li.diagnostic")]
        check(items == ["Ocean - Properties: ERROR: No water depth specified.",
                        f'hostile.kv3, line 32: WARNING: "{HOSTILE_MENU}" ignored.'], f"diagnostics: {items}")
        check(HOSTILE_TITLE in detail.text, "title in the detail")
        check(driver.find_elements(By.TAG_NAME, "img") == [], "an element made of a title")
        check(len(driver.find_elements(By.TAG_NAME, "script")) == 2, "a script made of a menu name")
        check(driver.execute_script("return window.kv3dHacked === undefined"), "a menu name ran")
        try:
            driver.switch_to.alert
            check(False, "an alert was raised")
        except NoAlertPresentException:
            pass
        driver.save_screenshot(str(work / "report-diagnostics.png"))

        # "#open=riser.kv3" opens the riser's row: its side view holds one mark per
        # node (2 defined directly, 59 generated between them on one line), the
        # water line and the seabed, and the element defined directly; the same on
        # the page of the batch in workers.
        for shown in (work / "pages" / "workers.html", page):
            driver.get("about:blank")  # a new load, not a move within the page
            load(driver, shown.as_uri() + "#open=riser.kv3")
            check_riser(driver)
        driver.save_screenshot(str(work / "report-riser.png"))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
