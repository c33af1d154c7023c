#!/usr/bin/python3
"""oruhost ui in a real browser: Chromium headless, driven by Selenium.

Opens the page, turns the middleware on with the switch, turns it off and
answers No in the box (the switch stays on), types 185 into the MTU box and
saves; the saved project must be the one the same session of commands saves.
Also: the page is refused without its token. Leaves screenshots of the page
(SCREENSHOT) and of it with the box (SCREENSHOT with -box before .png).

usage: ui_browser_test.py ORUHOST CHROMIUM CHROMEDRIVER SCREENSHOT
"""
import os
import signal
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions as ready
from selenium.webdriver.support.ui import WebDriverWait

# A generous bound on how long the page may take: not a measurement.
PATIENCE = 120


def start_browser(chromium, chromedriver, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1000,900",
                 "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(chromedriver), options=options)


def click_control(driver, control_id):
    """A mouse click on the middle of the first shape of a control's drawing
    (a check mark drawn over the switch's box is the switch's too)."""
    shape = driver.find_element(By.CSS_SELECTOR, f'#form g[data-control-id="{control_id}"] rect')
    ActionChains(driver).move_to_element(shape).click().perform()


def shown_text(driver, control_id):
    """Read in one step: the form is drawn anew at each change."""
    return driver.execute_script(
        "const t = document.querySelector(arguments[0]); return t ? t.textContent : '';",
        f'#form g[data-control-id="{control_id}"] text')


def output_has(text):
    return lambda driver: text in driver.find_element(By.ID, "output").text


def check(condition, message):
    if not condition:
        print("FAIL: " + message, file=sys.stderr)
        sys.exit(1)


def main():
    oruhost, chromium, chromedriver, screenshot = sys.argv[1:5]
    work = tempfile.mkdtemp(prefix="wisp-ui-")
    served, typed = os.path.join(work, "served.3cf"), os.path.join(work, "typed.3cf")
    host = subprocess.Popen([oruhost, "--lang", "1033", "ui"], stdout=subprocess.PIPE, text=True)
    driver = None
    try:
        first = host.stdout.readline().split()
        check(len(first) == 2 and first[0] == "ui", f"oruhost ui printed {first!r}")
        url = first[1]
        driver = start_browser(chromium, chromedriver, os.path.join(work, "profile"))
        wait = WebDriverWait(driver, PATIENCE)

        driver.get(url.split("?")[0])
        check("token" in driver.find_element(By.TAG_NAME, "body").text, "the page without the token was served")

        driver.get(url)
        wait.until(ready.presence_of_element_located((By.CSS_SELECTOR, '#form g[data-control-id="1004"]')))
        click_control(driver, "1004")
        wait.until(output_has("add 0 0 ID_BLE_CTL_TSK"))
        # Turning it off asks; No leaves it on.
        click_control(driver, "1004")
        no = wait.until(ready.element_to_be_clickable((By.CSS_SELECTOR, '#box button[data-answer="no"]')))
        box_text = driver.find_element(By.ID, "box-text").text
        check("cleared" in box_text, f"the box shows the plug-in's text, not {box_text!r}")
        driver.save_screenshot(screenshot.replace(".png", "-box.png"))
        no.click()
        wait.until(output_has("-> no"))
        wait.until(ready.invisibility_of_element_located((By.ID, "box")))

        click_control(driver, "1009")
        driver.find_element(By.ID, "form").send_keys(Keys.END, Keys.BACKSPACE * 3, "185", Keys.TAB)
        wait.until(lambda d: shown_text(d, "1009") == "185")
        driver.find_element(By.ID, "path").send_keys(served)
        driver.find_element(By.CSS_SELECTOR, '[data-command="save-as"]').click()
        wait.until(output_has("= SaveProject 1"))
        driver.save_screenshot(screenshot)

        session = subprocess.run([oruhost, "--lang", "1033", "-c",
                                  "new; show 0; click 1004; answer no; click 1004; type 1009 185; commit; save "
                                  + typed], capture_output=True, text=True)
        check(session.returncode == 0, "the session failed: " + session.stderr)
        with open(served, encoding="utf-8") as f:
            served_text = f.read()
        with open(typed, encoding="utf-8") as f:
            typed_text = f.read()
        check("<CFG_WISP_USE>true</CFG_WISP_USE>" in served_text, "the saved project has the middleware on")
        check("<CFG_WISP_MTU>185</CFG_WISP_MTU>" in served_text, "the saved project has MTU 185")
        check(served_text == typed_text, "the page saved another project than the session")
        host.send_signal(signal.SIGINT)
        check(host.wait() == 0, f"oruhost ui ended with {host.returncode} on Ctrl+C")
    finally:
        if driver:
            driver.quit()
        if host.poll() is None:
            host.send_signal(signal.SIGINT)
            host.wait()
    print("ok")


if __name__ == "__main__":
    main()
