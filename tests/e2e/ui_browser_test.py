#!/usr/bin/python3
"""oruhost ui in a real browser: Chromium headless, driven by Selenium.

Opens the page, turns the middleware on with the switch, turns it off and
answers No in the box (the switch stays on, its kernel objects too), types
185 into the MTU box, spins the RPA interval down and saves through the file
dialog; the saved project must be the one the same session of commands
saves. Then a kernel object's value changed in the table fails the check in
the output pane, leaving the page asks, and Exit asks before it ends
oruhost with the check's failure status. Also: requests without the token
or with another Host are refused, and Ctrl+C ends an unchanged session at
once. Leaves screenshots of the page (SCREENSHOT), and of it with the box
and with the file dialog (SCREENSHOT with -box and -files before .png).

usage: ui_browser_test.py ORUHOST CHROMIUM CHROMEDRIVER SCREENSHOT
"""
import http.client
import os
import signal
import subprocess
import sys
import tempfile
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import NoSuchElementException, StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions as ready
from selenium.webdriver.support.ui import WebDriverWait

# A generous bound on how long the page may take: not a measurement.
PATIENCE = 60


def start_browser(chromium, chromedriver, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--window-size=1100,1250",
                 "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(chromedriver), options=options)


def control_shape(driver, control_id):
    return driver.find_element(By.CSS_SELECTOR, f'#form g[data-control-id="{control_id}"] rect')


def click_control(driver, control_id, offset_y=0):
    """A mouse click on the first shape of a control's drawing, offset_y
    pixels below its middle (a check mark drawn over the switch's box is
    the switch's too)."""
    ActionChains(driver).move_to_element_with_offset(control_shape(driver, control_id), 0, offset_y).click().perform()


def shown_text(driver, control_id):
    """Read in one step: the form is drawn anew at each change."""
    return driver.execute_script(
        "const t = document.querySelector(arguments[0]); return t ? t.textContent : '';",
        f'#form g[data-control-id="{control_id}"] text')


def output_has(text):
    return lambda driver: text in driver.find_element(By.ID, "output").text


def kernel_ids(driver):
    return [cell.text for cell in driver.find_elements(By.CSS_SELECTOR, "#kernel tbody td:first-child")]


def check(condition, message):
    if not condition:
        print("FAIL: " + message, file=sys.stderr)
        sys.exit(1)


def status_of(url, host_header):
    """The status of GET url sent with this Host header."""
    parts = urllib.parse.urlsplit(url)
    connection = http.client.HTTPConnection(parts.hostname, parts.port, timeout=PATIENCE)
    connection.putrequest("GET", parts.path + ("?" + parts.query if parts.query else ""), skip_host=True)
    connection.putheader("Host", host_header)
    connection.endheaders()
    status = connection.getresponse().status
    connection.close()
    return status


def answer_box(wait, answer):
    """Clicks the box's button; the page draws a new box's buttons anew, so a
    button found just before that is stale and is looked for again."""
    def clicked(driver):
        try:
            button = driver.find_element(By.CSS_SELECTOR, f'#box button[data-answer="{answer}"]')
            if not (button.is_displayed() and button.is_enabled()):
                return False
            button.click()
            return True
        except (NoSuchElementException, StaleElementReferenceException):
            return False

    wait.until(clicked)
    wait.until(ready.invisibility_of_element_located((By.ID, "box")))


def save_as(driver, wait, path, screenshot):
    """Save as… through the file dialog, which lists the host's directory."""
    driver.find_element(By.CSS_SELECTOR, '[data-command="save-as"]').click()
    wait.until(ready.visibility_of_element_located((By.ID, "files")))
    wait.until(lambda d: "profile/" in [o.text for o in d.find_elements(By.CSS_SELECTOR, "#listing option")])
    driver.save_screenshot(screenshot)
    field = driver.find_element(By.ID, "path")
    field.clear()
    field.send_keys(path)
    driver.find_element(By.ID, "files-ok").click()


def leaving_asks(driver):
    """Whether the page asks before it is left: headless Chromium shows no
    such question, so the page's answer to the event that leaving sends is
    read (a cancelled event is the question)."""
    return driver.execute_script(
        "const leaving = new Event('beforeunload', { cancelable: true });"
        "window.dispatchEvent(leaving); return leaving.defaultPrevented;")


def main():
    oruhost, chromium, chromedriver, screenshot = sys.argv[1:5]
    work = tempfile.mkdtemp(prefix="wisp-ui-")
    served, typed = os.path.join(work, "served.3cf"), os.path.join(work, "typed.3cf")
    os.mkdir(os.path.join(work, "profile"))
    # Nothing changed: Ctrl+C ends it at once.
    quiet = subprocess.Popen([oruhost, "--lang", "1033", "ui"], stdout=subprocess.PIPE, text=True, cwd=work)
    check(quiet.stdout.readline().startswith("ui http://127.0.0.1:"), "oruhost ui printed no address")
    quiet.send_signal(signal.SIGINT)
    check(quiet.wait(timeout=PATIENCE) == 0, f"oruhost ui ended with {quiet.returncode} on Ctrl+C")
    host = subprocess.Popen([oruhost, "--lang", "1033", "ui"], stdout=subprocess.PIPE, text=True, cwd=work)
    driver = None
    try:
        first = host.stdout.readline().split()
        check(len(first) == 2 and first[0] == "ui", f"oruhost ui printed {first!r}")
        url = first[1]
        address = urllib.parse.urlsplit(url).netloc
        check(status_of(url.split("?")[0], address) == 403, "the page without the token was served")
        check(status_of(url, "localhost:" + address.split(":")[1]) == 403, "a page for another Host was served")
        check(status_of(url, address) == 200, "the page with its token and Host was refused")

        driver = start_browser(chromium, chromedriver, os.path.join(work, "profile"))
        wait = WebDriverWait(driver, PATIENCE)
        driver.get(url)
        wait.until(ready.presence_of_element_located((By.CSS_SELECTOR, '#form g[data-control-id="1004"]')))
        click_control(driver, "1004")
        wait.until(output_has("add 0 0 ID_BLE_CTL_TSK"))
        wait.until(lambda d: "ID_BLE_EVT_MPF" in kernel_ids(d))
        # Turning it off asks; No leaves it on, and its kernel objects.
        click_control(driver, "1004")
        wait.until(ready.element_to_be_clickable((By.CSS_SELECTOR, '#box button[data-answer="no"]')))
        box_text = driver.find_element(By.ID, "box-text").text
        check("cleared" in box_text, f"the box shows the plug-in's text, not {box_text!r}")
        driver.save_screenshot(screenshot.replace(".png", "-box.png"))
        answer_box(wait, "no")
        wait.until(output_has("-> no"))
        check("ID_BLE_EVT_MPF" in kernel_ids(driver), "No in the box removed the kernel objects")

        click_control(driver, "1009")
        driver.find_element(By.ID, "form").send_keys(Keys.END, Keys.BACKSPACE * 3, "185", Keys.TAB)
        wait.until(lambda d: shown_text(d, "1009") == "185")
        click_control(driver, "1012", 9)  # the lower arrow
        wait.until(lambda d: shown_text(d, "1011") == "840")
        save_as(driver, wait, served, screenshot.replace(".png", "-files.png"))
        wait.until(output_has("= SaveProject 1"))
        wait.until(lambda d: d.find_element(By.ID, "caption").text == "oruhost - " + served)

        session = subprocess.run([oruhost, "--lang", "1033", "-c",
                                  "new; show 0; click 1004; answer no; click 1004; type 1009 185; spin 1012 down; "
                                  "commit; save " + typed], capture_output=True, text=True)
        check(session.returncode == 0, "the session failed: " + session.stderr)
        with open(served, encoding="utf-8") as f:
            served_text = f.read()
        with open(typed, encoding="utf-8") as f:
            typed_text = f.read()
        check("<CFG_WISP_USE>true</CFG_WISP_USE>" in served_text, "the saved project has the middleware on")
        check("<CFG_WISP_MTU>185</CFG_WISP_MTU>" in served_text, "the saved project has MTU 185")
        check(served_text == typed_text, "the page saved another project than the session")
        check(not leaving_asks(driver), "leaving a saved project asked")

        # A value the check refuses, typed into the table.
        blocks = driver.find_element(By.CSS_SELECTOR, '#kernel input[data-kernel-id="ID_BLE_EVT_MPF"][data-key="CFG_BLKCNT"]')
        blocks.send_keys(Keys.CONTROL, "a")
        blocks.send_keys("4", Keys.TAB)
        wait.until(lambda d: d.find_element(By.ID, "caption").text.endswith(" *"))
        driver.find_element(By.CSS_SELECTOR, '[data-command="check"]').click()
        wait.until(output_has("= CheckSettings false"))
        check("below 6" in driver.find_element(By.ID, "output").text, "the check's message is not in the output pane")
        driver.save_screenshot(screenshot)

        check(leaving_asks(driver), "leaving with changes not saved did not ask")
        driver.find_element(By.ID, "quit").click()
        answer_box(wait, "cancel")
        check(host.poll() is None, "Cancel in the question ended oruhost")
        driver.find_element(By.ID, "quit").click()
        answer_box(wait, "no")
        check(host.wait(timeout=PATIENCE) == 3, f"oruhost ui ended with {host.returncode}, not the check's 3")
        with open(served, encoding="utf-8") as f:
            check(f.read() == served_text, "quitting without saving changed the project")
    except BaseException:
        if driver:
            print("the output pane:\n" + driver.find_element(By.ID, "output").text, file=sys.stderr)
        raise
    finally:
        if driver:
            driver.quit()
        if host.poll() is None:
            host.kill()
            host.wait()
    print("ok")


if __name__ == "__main__":
    main()
