<?xml version="1.0" encoding="utf-8"?>
<!-- Shows an exported Wisp configuration as a table. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8"/>
  <xsl:template match="/OruProject">
    <html>
      <head><title>Wisp settings</title></head>
      <body>
        <xsl:for-each select="Middle-Wisp">
          <h1>Wisp settings (library version <xsl:value-of select="@libversion"/>)</h1>
          <table border="1">
            <tr><th>Setting</th><th>Value</th></tr>
            <tr><td>Use Wisp</td><td><xsl:value-of select="General/CFG_WISP_USE"/></td></tr>
            <tr><td>Maximum connected devices</td><td><xsl:value-of select="General/Basic/CFG_WISP_MAX_CON_DEV_NUM"/></td></tr>
            <tr><td>Maximum GATT attributes</td><td><xsl:value-of select="General/Basic/CFG_WISP_MAX_GATT_ATTR_NUM"/></td></tr>
            <tr><td>MTU (bytes)</td><td><xsl:value-of select="General/Basic/CFG_WISP_MTU"/></td></tr>
            <tr><td>RPA interval (seconds)</td><td><xsl:value-of select="General/Basic/CFG_WISP_RPA_INTERVAL"/></td></tr>
          </table>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
